#include "ValueMatchers.h"

#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/platform/StandardMessageCodec.h"
#include "kelu_components/platform/StandardMethodCodec.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

#include <limits>

using kelu::CodecError;
using kelu::MethodCall;
using kelu::PlatformException;
using kelu::StandardMessageCodec;
using kelu::StandardMethodCodec;
using kelu::test::sameValue;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

QVariant nested(int depth) {
    QVariant value;
    for (int i = 0; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

QVariant richValue() {
    QVariantMap inner{{"flag", true},
                      {"bytes", QByteArray("\x00\xff\x10", 3)},
                      {"n", qlonglong(-5)},
                      {"none", QVariant()}};
    return QVariantMap{{"list", QVariantList{1, 2.5, QString("zwei"), QVariantList{}, inner}},
                       {"text", QString::fromUtf8("h\xc3\xa9llo \xe2\x9c\x93 \xf0\x9f\x98\x80")},
                       {"empty", QVariantMap{}},
                       {"", false}};
}

} // namespace

TEST(StandardMessageCodec, RoundTripsEveryValueTypeWithItsType) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<QVariant> values{
        QVariant(),
        true,
        false,
        0,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        qlonglong(0),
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
        QString(300, 'x'), // a two-byte length
        QByteArray(),
        QByteArray("\x00\x01\xfe\xff", 4),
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
        EXPECT_EQ(codec.encodeMessage(decoded), bytes);
    }
}

TEST(StandardMessageCodec, WritesTheDocumentedBytes) {
    const StandardMessageCodec codec;
    const struct {
        QVariant value;
        const char* bytes;
    } cases[] = {
        {QVariant(), "00"},
        {true, "01"},
        {false, "02"},
        {1, "0301000000"},
        {-2, "03feffffff"},
        {qlonglong(-1), "04ffffffffffffffff"},
        {qlonglong(0x0102030405060708), "040807060504030201"},
        {1.0, "06000000000000f03f"},
        {QString::fromUtf8("\xc3\xa9"), "0702c3a9"},
        {QByteArray("ab"), "08026162"},
        {QString(128, 'a'), nullptr}, // checked below: length 128 is 80 01
        {QVariantList{true, QVariant()}, "0c020100"},
        {QVariantMap{{"b", 1}, {"a", false}}, "0d02070161020701620301000000"},
    };
    for (const auto& c : cases) {
        if (!c.bytes)
            continue;
        EXPECT_EQ(codec.encodeMessage(c.value).toHex(), QByteArray(c.bytes)) << c.bytes;
    }
    EXPECT_EQ(codec.encodeMessage(QString(128, 'a')).left(3).toHex(), "078001");
    EXPECT_EQ(codec.encodeMessage(QString(300, 'a')).left(3).toHex(), "07ac02");
}

TEST(StandardMessageCodec, EncodesCloseRelativesAsTheirWireType) {
    const StandardMessageCodec codec;
    const auto decoded = [&](const QVariant& v) {
        return codec.decodeMessage(codec.encodeMessage(v));
    };
    EXPECT_TRUE(sameValue(decoded(QVariant::fromValue(nullptr)), QVariant()));
    EXPECT_TRUE(sameValue(decoded(QVariant(uint(4000000000u))), QVariant(qlonglong(4000000000))));
    EXPECT_TRUE(sameValue(decoded(QVariant(qulonglong(9))), QVariant(qlonglong(9))));
    EXPECT_TRUE(sameValue(decoded(QVariant(0.5f)), QVariant(0.5)));
    EXPECT_TRUE(
        sameValue(decoded(QStringList{"a", "b"}), QVariantList{QString("a"), QString("b")}));
    EXPECT_TRUE(sameValue(decoded(QVariantHash{{"k", 1}}), QVariantMap{{"k", 1}}));
}

TEST(StandardMessageCodec, RefusesToEncodeWhatItCannotCarry) {
    const StandardMessageCodec codec;
    EXPECT_THROW(codec.encodeMessage(QDateTime::currentDateTimeUtc()), CodecError);
    EXPECT_THROW(codec.encodeMessage(QVariantList{QVariantMap{{"when", QDateTime()}}}), CodecError);
    EXPECT_THROW(codec.encodeMessage(std::numeric_limits<qulonglong>::max()), CodecError);
    EXPECT_THROW(codec.encodeMessage(nested(StandardMessageCodec::kMaxDepth + 1)), CodecError);
}

TEST(StandardMessageCodec, RejectsMalformedBytes) {
    const StandardMessageCodec codec;
    const QByteArray tooDeep =
        QByteArray(StandardMessageCodec::kMaxDepth, '\x0c').replace("\x0c", "\x0c\x01") +
        hex("0c0100");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty input", {}, "truncated value"},
        {"unknown tag 5", hex("05"), "unknown type tag"},
        {"unknown tag 9", hex("09"), "unknown type tag"},
        {"unknown tag ff", hex("ff"), "unknown type tag"},
        {"truncated int32", hex("030102"), "truncated number"},
        {"truncated int64", hex("0401020304050607"), "truncated number"},
        {"truncated float64", hex("06000000"), "truncated number"},
        {"string length past the end", hex("070561"), "string length past the end"},
        {"string length one past the end", hex("070261"), "string length past the end"},
        {"byte array length past the end", hex("0803aabb"), "byte array length past the end"},
        {"byte array length one past the end", hex("0802aa"), "byte array length past the end"},
        {"huge string length", hex("07ffffffff0f61"), "string length past the end"},
        {"huge byte array length", hex("08ffffffffffffffff7f"), "byte array length past the end"},
        {"truncated varint", hex("0780"), "truncated length"},
        {"varint of eleven bytes", hex("07ffffffffffffffffff8000"),
         "length does not fit in 64 bits"},
        {"varint past 64 bits", hex("07ffffffffffffffffff02"), "length does not fit in 64 bits"},
        {"varint not in shortest form", hex("07800061"), "length not in its shortest form"},
        {"lone continuation byte", hex("070180"), "string is not valid UTF-8"},
        {"overlong two-byte form", hex("0702c080"), "string is not valid UTF-8"},
        {"overlong three-byte form", hex("0703e08080"), "string is not valid UTF-8"},
        {"surrogate code point", hex("0703eda080"), "string is not valid UTF-8"},
        {"above U+10FFFF", hex("0704f4908080"), "string is not valid UTF-8"},
        {"cut-off sequence", hex("0702e282"), "string is not valid UTF-8"},
        {"invalid lead byte", hex("0701f8"), "string is not valid UTF-8"},
        {"list count past the end", hex("0c050000"), "list count past the end"},
        {"list count one past the end", hex("0c030000"), "list count past the end"},
        {"huge list count", hex("0cffffffff0f"), "list count past the end"},
        {"huge map count", hex("0dffffffffffffffff7f"), "map count past the end"},
        {"map count past the end", hex("0d02070161"), "map count past the end"},
        {"map key not a string", hex("0d01030100000001"), "map key is not a string"},
        {"map key null", hex("0d01000100"), "map key is not a string"},
        {"duplicate map key", hex("0d0207016101070161 02"), "duplicate map key"},
        {"map value missing", hex("0d01070161"), "truncated value"},
        {"nesting too deep", tooDeep, "value nested too deeply"},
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
    // The deepest allowed nesting still decodes.
    EXPECT_NO_THROW(
        codec.decodeMessage(codec.encodeMessage(nested(StandardMessageCodec::kMaxDepth))));
}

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
                const QVariant value = codec.decodeMessage(changed);
                // Map keys may come in any order, so compare values, not bytes.
                EXPECT_TRUE(sameValue(codec.decodeMessage(codec.encodeMessage(value)), value))
                    << "byte " << i;
            } catch (const CodecError&) {
            }
        }
    }
}

TEST(StandardMethodCodec, RoundTripsCallsAndRejectsMalformedOnes) {
    const StandardMethodCodec codec;
    for (const MethodCall& call : {MethodCall{"getResult", QString("{}")}, MethodCall{"ping", {}},
                                   MethodCall{"", richValue()}}) {
        const MethodCall decoded = codec.decodeMethodCall(codec.encodeMethodCall(call));
        EXPECT_EQ(decoded.method, call.method);
        EXPECT_TRUE(sameValue(decoded.arguments, call.arguments));
    }
    EXPECT_EQ(codec.encodeMethodCall({"m", 1}).toHex(), "0701"
                                                        "6d"
                                                        "0301000000");

    const QByteArray valid = codec.encodeMethodCall({"getResult", richValue()});
    for (qsizetype n = 0; n < valid.size(); ++n)
        EXPECT_THROW(codec.decodeMethodCall(valid.left(n)), CodecError) << "prefix " << n;
    EXPECT_THROW(codec.decodeMethodCall(valid + '\0'), CodecError);
    EXPECT_THROW(codec.decodeMethodCall(hex("030100000000")), CodecError); // name is an int
    EXPECT_THROW(codec.decodeMethodCall(hex("0000")), CodecError);         // name is null
}

TEST(StandardMethodCodec, SuccessEnvelopeGivesTheValue) {
    const StandardMethodCodec codec;
    EXPECT_EQ(codec.encodeSuccessEnvelope(QVariant()).toHex(), "0000");
    EXPECT_TRUE(
        sameValue(codec.decodeEnvelope(codec.encodeSuccessEnvelope(richValue())), richValue()));
    EXPECT_FALSE(codec.decodeEnvelope(hex("0000")).isValid());
}

TEST(StandardMethodCodec, ErrorEnvelopeThrowsPlatformException) {
    const StandardMethodCodec codec;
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
    EXPECT_EQ(codec.encodeErrorEnvelope("c", std::nullopt).toHex(), "01"
                                                                    "070163"
                                                                    "00"
                                                                    "00");
}

TEST(StandardMethodCodec, RejectsMalformedEnvelopes) {
    const StandardMethodCodec codec;
    const QByteArray error = codec.encodeErrorEnvelope("code", QString("message"), richValue());
    for (qsizetype n = 0; n < error.size(); ++n)
        EXPECT_THROW(codec.decodeEnvelope(error.left(n)), CodecError) << "prefix " << n;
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
        {"malformed value", hex("0007ff"), "truncated length"},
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
