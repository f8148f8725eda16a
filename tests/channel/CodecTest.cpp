/*
 * Checks the value codec and the method codec against bytes written out by hand, so that a change
 * of layout fails even when encoder and decoder still agree with each other. The value tests come
 * first, since calls and envelopes are sequences of the same values. richValue() and nested() are
 * the shared inputs for round trips, truncation and depth limits. The tables of bad input compare
 * the complete exception text, so rewording it in the codec means changing them.
 */
#include "ValueMatchers.h"

#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/platform/StandardMessageCodec.h"
#include "kelu_components/platform/StandardMethodCodec.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// Hex strings print as text when a comparison fails.
static void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"' << bytes.toStdString() << '"';
}

using kelu::CodecError;
using kelu::MethodCall;
using kelu::PlatformException;
using kelu::StandardMessageCodec;
using kelu::StandardMethodCodec;
using kelu::test::sameValue;

namespace {

// fromHex skips characters that are not hex digits, so the tables can space out tags, sizes,
// padding and payload as they like.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Wraps a null in `depth` lists of one element each: nested(0) is the bare null, nested(2) encodes
// as 0c01 0c01 00. The tests use it at kMaxDepth and one past it.
QVariant nested(int depth) {
    QVariant value;
    for (int i = 0; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

// The int64 lies outside the int32 range, and must: a small one would be written as an int32 and
// not come back as the type it had.
QVariant richValue() {
    QVariantMap inner{{"flag", true},
                      {"bytes", QByteArray("\x00\xff\x10", 3)},
                      {"n", qlonglong(-5000000000)},
                      {"none", QVariant()},
                      {"ints", QVariant::fromValue(QList<int>{3, -4})},
                      {"longs", QVariant::fromValue(QList<qlonglong>{1LL << 40})},
                      {"doubles", QVariant::fromValue(QList<double>{0.25})},
                      {"floats", QVariant::fromValue(QList<float>{1.5f, 2.5f})}};
    const QVariant anyKeys = QVariant::fromValue(
        kelu::AnyKeyMap{{{7, QString("seven")}, {QString("k"), 0.5}, {QVariant(), inner}}});
    return QVariantMap{{"list", QVariantList{1, 2.5, QString("zwei"), QVariantList{}, inner}},
                       {"any keys", anyKeys},
                       {"text", QString::fromUtf8("h\xc3\xa9llo \xe2\x9c\x93 \xf0\x9f\x98\x80")},
                       {"empty", QVariantMap{}},
                       {"", false}};
}

} // namespace

// The list keeps to types that the codec preserves. Values that come back as another type, such as
// a float or a small qlonglong, are in the table of WritesEachIntegerInTheSmallestOfInt32AndInt64.
TEST(StandardMessageCodec, RoundTripsEveryValueTypeWithItsType) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // INT_MAX + 1 is the smallest positive number that needs an int64, 300 characters pass the
    // one-byte size limit of 253, and 70000 pass the 16-bit limit of 65535. The last entry sits
    // exactly at the permitted depth.
    const QList<QVariant> values{
        QVariant(),
        true,
        false,
        0,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        qlonglong(std::numeric_limits<int>::max()) + 1,
        std::numeric_limits<qlonglong>::min(),
        std::numeric_limits<qlonglong>::max(),
        0.0,
        -0.0,
        1.5,
        -1e-310, // subnormal
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        nan,
        QString(""),
        QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8f\x83 caf\xc3\xa9"),
        QString(QChar(0)) + "after nul",
        QString(300, 'x'),   // a 16-bit size
        QString(70000, 'x'), // a 32-bit size
        QByteArray(),
        QByteArray("\x00\x01\xfe\xff", 4),
        QVariant::fromValue(QList<int>{std::numeric_limits<int>::min(), 0}),
        QVariant::fromValue(QList<qlonglong>{std::numeric_limits<qlonglong>::max()}),
        QVariant::fromValue(QList<double>{nan, -0.0, std::numeric_limits<double>::infinity()}),
        QVariant::fromValue(QList<float>{std::numeric_limits<float>::quiet_NaN(), -0.0f}),
        QVariantList{},
        QVariantList(200, QVariant(7)),
        QVariantMap{},
        richValue(),
        nested(StandardMessageCodec::kMaxDepth),
    };
    const StandardMessageCodec codec;
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.toString().left(40).toStdString() + " / " +
                     (value.isValid() ? value.metaType().name() : "null"));
        const QByteArray bytes = codec.encodeMessage(value);
        const QVariant decoded = codec.decodeMessage(bytes);
        EXPECT_TRUE(sameValue(decoded, value));
        // Bytes tell apart what == does not: 0.0 and -0.0 compare equal but differ in the sign
        // bit.
        EXPECT_EQ(codec.encodeMessage(decoded), bytes);
    }
}

// Bytes written out by hand, read both ways: the value encodes to them and they decode to it.
TEST(StandardMessageCodec, SpeaksTheStandardLayoutForEachType) {
    const StandardMessageCodec codec;
    // A row holds the tag, a size where the type has one, zero padding before aligned numbers,
    // then the payload in little-endian order. Padding counts from the start of the whole message:
    // after the text "a" the float64 tag is the sixth byte, so two zeros bring the number to
    // offset 8; after "ab" one is enough, after "abc" none. An empty int32 list still has its two
    // padding bytes. A QVariantMap is written in key order, so "a" goes before "b".
    const struct {
        const char* name;
        QVariant value;
        const char* bytes;
    } cases[] = {
        {"null", QVariant(), "00"},
        {"true", true, "01"},
        {"false", false, "02"},
        {"int32", 1, "03 01000000"},
        {"negative int32", -2, "03 feffffff"},
        {"int64", qlonglong(0x0102030405060708), "04 0807060504030201"},
        {"int64 just above int32", qlonglong(2147483648), "04 00000080 00000000"},
        {"int64 just below int32", qlonglong(-2147483649), "04 ffffff7f ffffffff"},
        {"float64 after its padding", 1.0, "06 00000000000000 000000000000f03f"},
        {"text", QString::fromUtf8("\xc3\xa9"), "07 02 c3a9"},
        {"empty text", QString(""), "07 00"},
        {"uint8 list", QByteArray("ab"), "08 02 6162"},
        {"int32 list", QVariant::fromValue(QList<int>{1, -1}), "09 02 0000 01000000 ffffffff"},
        {"empty int32 list", QVariant::fromValue(QList<int>{}), "09 00 0000"},
        {"int64 list", QVariant::fromValue(QList<qlonglong>{1}),
         "0a 01 000000000000 0100000000000000"},
        {"float64 list", QVariant::fromValue(QList<double>{1.0, -2.0}),
         "0b 02 000000000000 000000000000f03f 00000000000000c0"},
        {"float32 list", QVariant::fromValue(QList<float>{1.0f}), "0e 01 0000 0000803f"},
        {"list", QVariantList{true, QVariant()}, "0c 02 01 00"},
        {"map with text keys", QVariantMap{{"b", 1}, {"a", false}},
         "0d 02 070161 02 070162 0301000000"},
        {"map with keys of other types",
         QVariant::fromValue(
             kelu::AnyKeyMap{{{1, QString("x")}, {QVariant(), true}, {QVariantList{false}, 2.0}}}),
         "0d 03 0301000000 070178 00 01 0c0102 06 0000000000000040"},
        {"float64 after a text of odd length", QVariantList{QString("a"), 1.0},
         "0c 02 070161 06 0000 000000000000f03f"},
        {"float64 after a text of even length", QVariantList{QString("ab"), 1.0},
         "0c 02 07026162 06 00 000000000000f03f"},
        {"float64 already aligned", QVariantList{QString("abc"), 1.0},
         "0c 02 0703616263 06 000000000000f03f"},
        {"int32 list after a text of odd length",
         QVariantList{QString("a"), QVariant::fromValue(QList<int>{7})},
         "0c 02 070161 09 01 00 07000000"},
        {"float32 list after a text of odd length",
         QVariantList{QString("a"), QVariant::fromValue(QList<float>{1.0f})},
         "0c 02 070161 0e 01 00 0000803f"},
        {"nested values",
         QVariantMap{{"k", QVariantList{QVariantMap{{"x", 1.0}}, QByteArray("\x01", 1)}}},
         "0d 01 07016b 0c 02 0d 01 070178 06 000000 000000000000f03f 08 01 01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codec.encodeMessage(c.value).toHex(' '), hex(c.bytes).toHex(' '));
        EXPECT_TRUE(sameValue(codec.decodeMessage(hex(c.bytes)), c.value));
    }
}

// Sizes up to 253 take one byte. From 254 to 65535 the marker fe is followed by two little-endian
// bytes, and from 65536 on ff is followed by four, so 254 gives fe fe00 and 65536 gives ff
// 00000100. The rows stand on both sides of each switch.
TEST(StandardMessageCodec, WritesSizesInOneThreeOrFiveBytes) {
    const StandardMessageCodec codec;
    const struct {
        qsizetype size;
        const char* head; // type byte and size
    } cases[] = {
        {0, "07 00"},        {253, "07 fd"},        {254, "07 fe fe00"},
        {255, "07 fe ff00"}, {65535, "07 fe ffff"}, {65536, "07 ff 00000100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString text(c.size, 'a');
        const QByteArray head = hex(c.head);
        const QByteArray bytes = codec.encodeMessage(text);
        EXPECT_EQ(bytes.left(head.size()).toHex(' '), head.toHex(' '));
        EXPECT_EQ(bytes.size(), head.size() + c.size);
        EXPECT_TRUE(sameValue(codec.decodeMessage(bytes), text));
        // The same size in front of a list's elements.
        const QByteArray list = codec.encodeMessage(QVariantList(c.size, QVariant()));
        // mid(1) drops the type byte, 0c for the list and 07 for the text, and leaves the size
        // bytes. A null element takes one byte, so even 65536 of them stay small.
        EXPECT_EQ(list.mid(1, head.size() - 1).toHex(' '), head.mid(1).toHex(' '));
        EXPECT_EQ(codec.decodeMessage(list).toList().size(), c.size);
    }
}

// The rows are types that share a tag with another type. A uint of 4000000000 is above 2147483647,
// so it must go out as an int64, 00 28 6b ee 00000000, and not wrap to a negative int32.
TEST(StandardMessageCodec, WritesEachIntegerInTheSmallestOfInt32AndInt64) {
    const StandardMessageCodec codec;
    const struct {
        const char* name;
        QVariant value;
        const char* bytes;
        // What the bytes read back as, since the type that went in is not on the wire: 0.5f
        // returns as a double, a QStringList as a QVariantList. An AnyKeyMap is written in its own
        // order, "b" before "a", but with text keys only it reads back as a QVariantMap.
        QVariant decoded;
    } cases[] = {
        {"small int64", qlonglong(-1), "03 ffffffff", -1},
        {"int64 at the int32 top", qlonglong(2147483647), "03 ffffff7f", 2147483647},
        {"int64 at the int32 bottom", qlonglong(-2147483648), "03 00000080", int(-2147483648)},
        {"uint that fits", uint(7), "03 07000000", 7},
        {"uint above int32", uint(4000000000u), "04 0028 6bee 00000000", qlonglong(4000000000)},
        {"qulonglong that fits", qulonglong(9), "03 09000000", 9},
        {"float", 0.5f, "06 00000000000000 000000000000e03f", 0.5},
        {"string list", QStringList{"a"}, "0c 01 070161", QVariantList{QString("a")}},
        {"hash", QVariantHash{{"k", 1}}, "0d 01 07016b 0301000000", QVariantMap{{"k", 1}}},
        {"nullptr", QVariant::fromValue(nullptr), "00", QVariant()},
        {"any-key map with text keys only",
         QVariant::fromValue(kelu::AnyKeyMap{{{QString("b"), 1}, {QString("a"), 2}}}),
         "0d 02 070162 0301000000 070161 0302000000", QVariantMap{{"a", 2}, {"b", 1}}},
        {"empty any-key map", QVariant::fromValue(kelu::AnyKeyMap{}), "0d 00", QVariantMap{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codec.encodeMessage(c.value).toHex(' '), hex(c.bytes).toHex(' '));
        EXPECT_TRUE(sameValue(codec.decodeMessage(hex(c.bytes)), c.decoded));
    }
    // Another platform may write a small number as an int64; it reads as one.
    EXPECT_TRUE(sameValue(codec.decodeMessage(hex("04 0500000000000000")), qlonglong(5)));
}

// Keys count toward the depth limit: the map is one level and its key adds kMaxDepth more, one
// over what is allowed. The largest qulonglong, 18446744073709551615, has no int64 form and must
// not turn negative.
TEST(StandardMessageCodec, RefusesToEncodeWhatItCannotCarry) {
    const StandardMessageCodec codec;
    const struct {
        const char* name;
        QVariant value;
        const char* reason;
    } cases[] = {
        {"date", QDateTime::currentDateTimeUtc(), "unsupported value type QDateTime"},
        {"date in a map", QVariantList{QVariantMap{{"when", QDateTime()}}},
         "unsupported value type QDateTime"},
        {"unsigned above int64", std::numeric_limits<qulonglong>::max(),
         "unsigned value does not fit in int64"},
        {"too deep", nested(StandardMessageCodec::kMaxDepth + 1), "value nested too deeply"},
        {"too deep in a map key",
         QVariant::fromValue(kelu::AnyKeyMap{{{nested(StandardMessageCodec::kMaxDepth), 1}}}),
         "value nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ADD_FAILURE is reached only when nothing was thrown. It is not fatal, so the remaining
        // rows still run; another exception type is not caught and fails the test.
        try {
            codec.encodeMessage(c.value);
            ADD_FAILURE() << "encoded";
        } catch (const CodecError& e) {
            EXPECT_STREQ(e.what(), c.reason);
        }
    }
}

// Text must be strict UTF-8 (eda080 would be the surrogate U+D800, f4908080 the value 0x110000), a
// size must be in its shortest form, and map keys must differ, where 1 as an int32 and 1 as an
// int64 are the same key.
TEST(StandardMessageCodec, RejectsMalformedBytes) {
    const StandardMessageCodec codec;
    // Each 0c tag becomes 0c 01, a list of one element, and 0c0100 adds a last list with a null:
    // kMaxDepth + 1 levels. With a limit of 2 that would be 0c01 0c01 0c01 00.
    const QByteArray tooDeep =
        QByteArray(StandardMessageCodec::kMaxDepth, '\x0c').replace("\x0c", "\x0c\x01") +
        hex("0c0100");
    // The map is the first level, kMaxDepth - 1 lists follow in its key, and the empty list 0c00
    // is one more, again kMaxDepth + 1. The final 00 is the map's value, so only the depth is
    // wrong.
    const QByteArray keyTooDeep =
        hex("0d01") +
        QByteArray(StandardMessageCodec::kMaxDepth - 1, '\x0c').replace("\x0c", "\x0c\x01") +
        hex("0c00 00");
    // A size is checked against the bytes that are left, at the least an element can take: one
    // byte in a list, two for a map entry. So 0d02 with three bytes after it is "map size past the
    // end", while 0d01070161 passes that check and fails only when its value is read.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty input", {}, "truncated value"},
        {"unknown type 5", hex("05"), "unknown type tag"},
        {"unknown type 15", hex("0f"), "unknown type tag"},
        {"unknown type ff", hex("ff"), "unknown type tag"},
        {"truncated int32", hex("030102"), "truncated number"},
        {"truncated int64", hex("0401020304050607"), "truncated number"},
        {"float64 without its padding", hex("06000000"), "truncated number"},
        {"truncated float64 after its padding", hex("06 00000000000000 0000"), "truncated number"},
        {"missing size", hex("07"), "truncated size"},
        {"truncated 16-bit size", hex("07fe01"), "truncated size"},
        {"truncated 32-bit size", hex("07ff010000"), "truncated size"},
        {"253 as a 16-bit size", hex("07fefd00") + QByteArray(253, 'a'),
         "size not in its shortest form"},
        {"65535 as a 32-bit size", hex("07ffffff0000") + QByteArray(65535, 'a'),
         "size not in its shortest form"},
        {"text size past the end", hex("070561"), "text size past the end"},
        {"text size one past the end", hex("070261"), "text size past the end"},
        {"16-bit text size one past the end", hex("07fefe00") + QByteArray(253, 'a'),
         "text size past the end"},
        {"huge text size", hex("07ffffffffff61"), "text size past the end"},
        {"uint8 list size past the end", hex("0803aabb"), "uint8 list size past the end"},
        {"uint8 list size one past the end", hex("0802aa"), "uint8 list size past the end"},
        {"int32 list one element past the end", hex("0902 0000 01000000"),
         "int32 list size past the end"},
        {"int32 list one byte short", hex("0901 0000 010000"), "int32 list size past the end"},
        {"int32 list without its padding", hex("0901"), "int32 list size past the end"},
        {"int64 list one element past the end", hex("0a02 000000000000 0100000000000000"),
         "int64 list size past the end"},
        {"huge int64 list", hex("0aff ffffffff 0000"), "int64 list size past the end"},
        {"float64 list one byte short", hex("0b01 000000000000 00000000000000"),
         "float64 list size past the end"},
        {"float32 list one element past the end", hex("0e02 0000 0000803f"),
         "float32 list size past the end"},
        {"lone continuation byte", hex("070180"), "text is not valid UTF-8"},
        {"overlong two-byte form", hex("0702c080"), "text is not valid UTF-8"},
        {"overlong three-byte form", hex("0703e08080"), "text is not valid UTF-8"},
        {"surrogate code point", hex("0703eda080"), "text is not valid UTF-8"},
        {"above U+10FFFF", hex("0704f4908080"), "text is not valid UTF-8"},
        {"cut-off sequence", hex("0702e282"), "text is not valid UTF-8"},
        {"invalid lead byte", hex("0701f8"), "text is not valid UTF-8"},
        {"list size past the end", hex("0c050000"), "list size past the end"},
        {"list size one past the end", hex("0c030000"), "list size past the end"},
        {"huge list size", hex("0cffffffffff"), "list size past the end"},
        {"map size past the end", hex("0d02070161"), "map size past the end"},
        {"map size one past the end", hex("0d02000000"), "map size past the end"},
        {"huge map size", hex("0dffffffff7f"), "map size past the end"},
        {"duplicate text key", hex("0d02 070161 01 070161 02"), "duplicate map key"},
        {"duplicate key as int32 and int64", hex("0d02 0301000000 01 040100000000000000 02"),
         "duplicate map key"},
        {"duplicate null key", hex("0d02 0000 0001"), "duplicate map key"},
        {"map value missing", hex("0d01070161"), "truncated value"},
        {"nesting too deep", tooDeep, "value nested too deeply"},
        {"nesting too deep in a map key", keyTooDeep, "value nested too deeply"},
        {"trailing bytes", hex("0000"), "trailing bytes after the value"},
        {"trailing bytes after a list", hex("0c000c00"), "trailing bytes after the value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            codec.decodeMessage(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const CodecError& e) {
            EXPECT_STREQ(e.what(), c.reason);
        }
    }
    // Keys need not come sorted: other platforms write maps in their own order.
    EXPECT_TRUE(sameValue(codec.decodeMessage(hex("0d02 070162 0301000000 070161 02")),
                          QVariantMap{{"a", false}, {"b", 1}}));
    // The int 1 and the float64 1.0 are two keys.
    EXPECT_NO_THROW(
        codec.decodeMessage(hex("0d02 0301000000 00 06 00000000000000 000000000000f03f 00")));
    // The deepest allowed nesting still decodes, also as a map key.
    EXPECT_NO_THROW(
        codec.decodeMessage(codec.encodeMessage(nested(StandardMessageCodec::kMaxDepth))));
    // One list less than keyTooDeep: the map, kMaxDepth - 2 lists and the empty list make exactly
    // kMaxDepth levels.
    EXPECT_NO_THROW(codec.decodeMessage(
        hex("0d01") +
        QByteArray(StandardMessageCodec::kMaxDepth - 2, '\x0c').replace("\x0c", "\x0c\x01") +
        hex("0c00 00")));
}

// Every proper prefix must fail, because the outer map states its number of entries and a prefix
// cannot supply them all. A changed byte has no fixed outcome, so only the kind of outcome is
// checked.
TEST(StandardMessageCodec, EveryTruncationAndByteFlipIsHandled) {
    const StandardMessageCodec codec;
    const QByteArray bytes = codec.encodeMessage(richValue());
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(codec.decodeMessage(bytes.left(n)), CodecError) << "prefix " << n;
    // A changed byte may still be a valid message; it must never be anything but that or an error.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        for (const char flip : {'\x01', '\x80', '\xff'}) {
            QByteArray changed = bytes;
            changed[i] = char(changed[i] ^ flip);
            try {
                // One re-encoding writes a small int64 as an int32 (and string keys in their
                // order); from then on the value stays what it is.
                const QVariant value =
                    codec.decodeMessage(codec.encodeMessage(codec.decodeMessage(changed)));
                EXPECT_TRUE(sameValue(codec.decodeMessage(codec.encodeMessage(value)), value))
                    << "byte " << i;
            } catch (const CodecError&) {
            }
        }
    }
}

// A call is the method name and then the arguments, two values with nothing around them. Without
// arguments a null is still written, so "ping" ends in 00. An empty name is allowed.
TEST(StandardMethodCodec, RoundTripsCallsAndRejectsMalformedOnes) {
    const StandardMethodCodec codec;
    for (const MethodCall& call : {MethodCall{"getResult", QString("{}")}, MethodCall{"ping", {}},
                                   MethodCall{"", richValue()}}) {
        const MethodCall decoded = codec.decodeMethodCall(codec.encodeMethodCall(call));
        EXPECT_EQ(decoded.method, call.method);
        EXPECT_TRUE(sameValue(decoded.arguments, call.arguments));
    }
    EXPECT_EQ(codec.encodeMethodCall({"m", 1}).toHex(' '), hex("07016d 0301000000").toHex(' '));
    // A float64 argument is aligned from the start of the call, not of the argument.
    EXPECT_EQ(codec.encodeMethodCall({"m", 1.0}).toHex(' '),
              hex("07016d 06 00000000 000000000000f03f").toHex(' '));
    EXPECT_EQ(codec.decodeMethodCall(hex("07016d 06 00000000 000000000000f03f")).arguments, 1.0);

    // One of these prefixes stops right after the name, at 11 bytes (tag, size and the nine
    // letters of "getResult"): missing arguments must not be taken for null.
    const QByteArray valid = codec.encodeMethodCall({"getResult", richValue()});
    for (qsizetype n = 0; n < valid.size(); ++n)
        EXPECT_THROW(codec.decodeMethodCall(valid.left(n)), CodecError) << "prefix " << n;
    EXPECT_THROW(codec.decodeMethodCall(valid + '\0'), CodecError);
    // The last 00 in this input and the next is a valid null argument, so only the name is wrong.
    EXPECT_THROW(codec.decodeMethodCall(hex("030100000000")), CodecError); // name is an int
    EXPECT_THROW(codec.decodeMethodCall(hex("0000")), CodecError);         // name is null
}

// The envelope is a 00 byte and then the value, and that byte counts for alignment: the float64
// tag is at offset 1, so six zeros bring the number to offset 8. In 0000 the second byte is the
// value, a null.
TEST(StandardMethodCodec, SuccessEnvelopeGivesTheValue) {
    const StandardMethodCodec codec;
    EXPECT_EQ(codec.encodeSuccessEnvelope(QVariant()).toHex(), "0000");
    EXPECT_EQ(codec.encodeSuccessEnvelope(1.0).toHex(' '),
              hex("00 06 000000000000 000000000000f03f").toHex(' '));
    EXPECT_EQ(codec.decodeEnvelope(hex("00 06 000000000000 000000000000f03f")), 1.0);
    EXPECT_TRUE(
        sameValue(codec.decodeEnvelope(codec.encodeSuccessEnvelope(richValue())), richValue()));
    EXPECT_FALSE(codec.decodeEnvelope(hex("0000")).isValid());
}

// decodeEnvelope returns the value of a success but throws for an error, so code, message and
// details are read back from the exception.
TEST(StandardMethodCodec, ErrorEnvelopeThrowsPlatformException) {
    const StandardMethodCodec codec;
    // No message and an empty message must stay apart: std::nullopt is written as 00, an empty
    // text as 0700.
    const struct {
        std::optional<QString> message;
        QVariant details;
    } cases[] = {{QString("went wrong"), QVariantMap{{"retry", false}}},
                 {std::nullopt, {}},
                 {QString(""), QVariantList{1, 2}}};
    for (const auto& c : cases) {
        try {
            codec.decodeEnvelope(codec.encodeErrorEnvelope("bad-args", c.message, c.details));
            ADD_FAILURE() << "no exception";
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.code(), "bad-args");
            EXPECT_EQ(e.message(), c.message);
            EXPECT_TRUE(sameValue(e.details(), c.details));
        }
    }
    EXPECT_EQ(codec.encodeErrorEnvelope("c", std::nullopt).toHex(' '),
              hex("01 070163 00 00").toHex(' '));
    // 01, the code, the message and the tag 06 make nine bytes, so seven zeros bring the number to
    // offset 16. In the next check the list head makes it ten bytes and six zeros.
    EXPECT_EQ(codec.encodeErrorEnvelope("ab", QString("m"), 2.0).toHex(' '),
              hex("01 07026162 07016d 06 00000000000000 0000000000000040").toHex(' '));
    EXPECT_EQ(codec.encodeErrorEnvelope("c", QString("m"), QVariantList{1.0}).toHex(' '),
              hex("01 070163 07016d 0c01 06 000000000000 000000000000f03f").toHex(' '));
}

TEST(StandardMethodCodec, RejectsMalformedEnvelopes) {
    const StandardMethodCodec codec;
    const QByteArray error = codec.encodeErrorEnvelope("code", QString("message"), richValue());
    // An error envelope that is cut off must give a CodecError, not a PlatformException with some
    // of its parts missing.
    for (qsizetype n = 0; n < error.size(); ++n)
        EXPECT_THROW(codec.decodeEnvelope(error.left(n)), CodecError) << "prefix " << n;
    // Each row breaks one part: the tag, which is 00 or 01, the value, the code, the message, the
    // details or the end. In 0007ff the text tag 07 is followed by ff, which announces a four-byte
    // size that never comes.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"unknown envelope tag", hex("0200"), "unknown envelope tag"},
        {"success with trailing bytes", hex("000000"), "trailing bytes after the message"},
        {"error code not a string", hex("01030100000000 00"), "error code is not a string"},
        {"error message not a string", hex("0107016303010000000000"),
         "error message is neither a string nor null"},
        {"error with trailing bytes", hex("010701630000 00"), "trailing bytes after the message"},
        {"malformed value", hex("0007ff"), "truncated size"},
        {"error details past the end", hex("01 070163 00 0702"), "text size past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            codec.decodeEnvelope(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const CodecError& e) {
            EXPECT_STREQ(e.what(), c.reason);
        }
    }
}
