/*
 * Turns a QVariant tree into tagged bytes and back. Writer and Reader each recurse through lists
 * and maps, passing a depth that enter() limits, while the helpers above them handle sizes,
 * padding, text and typed lists. Reading moves one shared position forward through the whole
 * message, and each helper checks the remaining bytes before it touches them. Padding depends on
 * the offset from the start of the buffer, so both directions must work on the whole message and
 * never on a slice of it.
 */
#include "kelu_components/platform/StandardMessageCodec.h"

#include "kelu_components/platform/AnyKeyMap.h"
#include "kelu_components/platform/CodecError.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <bit>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kelu {

namespace {

// First bytes from these values up are markers, so 253 is the largest size that fits in the first
// byte itself.
constexpr quint8 kSize16 = 254;
constexpr quint8 kSize32 = 255;

// Lowest byte first: 0x0102 with width 2 gives 02 01. Bits above `width` bytes are dropped.
void writeLittleEndian(QByteArray& out, quint64 bits, int width) {
    for (int i = 0; i < width; ++i)
        out.append(char(quint8(bits >> (8 * i))));
}

quint64 readLittleEndian(QByteArrayView bytes, qsizetype& pos, int width) {
    // Subtracting from the size avoids the overflow that pos + width could have. On a throw `pos`
    // has not moved.
    if (bytes.size() - pos < width)
        throw CodecError("truncated number");
    quint64 bits = 0;
    // The cast to quint8 comes first because char may be signed; a byte such as 0xFF would
    // otherwise spread ones over all the higher bits.
    for (int i = 0; i < width; ++i)
        bits |= quint64(quint8(bytes[pos + i])) << (8 * i);
    pos += width;
    return bits;
}

// Zero bytes up to the next multiple of `width` from the start of the message.
void writeAlignment(QByteArray& out, int width) {
    // With 10 bytes written and width 8, rest is 2 and six zeros bring the size to 16.
    const qsizetype rest = out.size() % width;
    if (rest != 0)
        out.append(QByteArray(width - rest, '\0'));
}

// Skips to the next multiple of `width`; the caller checks what remains after it.
void readAlignment(QByteArrayView bytes, qsizetype& pos, int width, const char* what) {
    const qsizetype rest = pos % width;
    if (rest == 0)
        return;
    if (bytes.size() - pos < width - rest)
        throw CodecError(std::string(what));
    pos += width - rest;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequences.
bool isValidUtf8(QByteArrayView text) {
    const auto* p = reinterpret_cast<const quint8*>(text.data());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const quint8 c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below
        // 0x80, so it is refused as overlong.
        quint32 lowest = 0;
        quint32 cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, lowest = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, lowest = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, lowest = 0x10000, cp = c & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) can't start a sequence, nor can 0xF8 and above.
            return false;
        }
        // The sequence takes extra + 1 bytes, so exactly `extra` bytes left is still one too few.
        if (n - i <= extra)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const quint8 cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Reads a size and returns that many bytes as a view into the message, without a copy. The view is
// valid only as long as the message's data, so the callers copy out of it before returning a
// value.
QByteArrayView takeBytes(QByteArrayView bytes, qsizetype& pos, const char* what) {
    const quint64 size = StandardMessageCodec::readSize(bytes, pos);
    // Compared as unsigned 64-bit before the casts below, so a huge size can't turn negative and
    // slip through.
    if (size > quint64(bytes.size() - pos))
        throw CodecError(std::string(what) + " size past the end");
    QByteArrayView out = bytes.sliced(pos, qsizetype(size));
    pos += qsizetype(size);
    return out;
}

QString readString(QByteArrayView bytes, qsizetype& pos) {
    const QByteArrayView utf8 = takeBytes(bytes, pos, "text");
    // Checked beforehand because QString::fromUtf8 doesn't fail on bad input: it puts replacement
    // characters in, and different bytes could then become the same text.
    if (!isValidUtf8(utf8))
        throw CodecError("text is not valid UTF-8");
    if (utf8.isEmpty())
        return QStringLiteral(""); // empty, not null
    return QString::fromUtf8(utf8);
}

void writeString(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    out.append(char(StandardMessageCodec::String));
    // The size counts UTF-8 bytes, not QString's UTF-16 units: "é" has length 1 but size 2.
    StandardMessageCodec::writeSize(out, quint64(utf8.size()));
    out.append(utf8);
}

// A count of items that each take at least `minBytes`, checked against what remains.
qsizetype readCount(QByteArrayView bytes, qsizetype& pos, quint64 minBytes, const char* what) {
    const quint64 count = StandardMessageCodec::readSize(bytes, pos);
    // Dividing what remains can't overflow as count * minBytes could. With 7 bytes left and 2 per
    // map entry, at most 3 entries pass, which also bounds what the callers reserve.
    if (count > quint64(bytes.size() - pos) / minBytes)
        throw CodecError(std::string(what) + " size past the end");
    return qsizetype(count);
}

// Elements of a typed list: the count, zeros up to the element's own alignment, then each
// element's bits.
template<typename T>
void writeTypedList(QByteArray& out, StandardMessageCodec::Tag tag, const QList<T>& list) {
    out.append(char(tag));
    StandardMessageCodec::writeSize(out, quint64(list.size()));
    // Padding follows the size even when the list is empty. An empty float64 list at the start of
    // a message is its tag, a zero size and six zeros, and readTypedList() expects those zeros
    // too.
    writeAlignment(out, int(sizeof(T)));
    for (const T& item : list) {
        // Floating-point items go out as their exact bit pattern, so NaN payloads and negative
        // zero aren't changed by a numeric conversion.
        if constexpr (std::is_same_v<T, double>)
            writeLittleEndian(out, std::bit_cast<quint64>(item), 8);
        else if constexpr (std::is_same_v<T, float>)
            writeLittleEndian(out, std::bit_cast<quint32>(item), 4);
        else
            writeLittleEndian(out, quint64(item), int(sizeof(T)));
    }
}

template<typename T>
QList<T> readTypedList(QByteArrayView bytes, qsizetype& pos, const char* what) {
    const std::string pastTheEnd = std::string(what) + " size past the end";
    const quint64 count = StandardMessageCodec::readSize(bytes, pos);
    // The padding must be skipped before the count is checked, since only the bytes after it can
    // hold elements.
    readAlignment(bytes, pos, int(sizeof(T)), pastTheEnd.c_str());
    if (count > quint64(bytes.size() - pos) / sizeof(T))
        throw CodecError(pastTheEnd);
    QList<T> list;
    list.reserve(qsizetype(count));
    for (quint64 i = 0; i < count; ++i) {
        // For integers the bits are narrowed to the signed type of the same width, so FF FF FF FF
        // in an int32 list becomes -1 and not 4294967295.
        const quint64 bits = readLittleEndian(bytes, pos, int(sizeof(T)));
        if constexpr (std::is_same_v<T, double>)
            list.append(std::bit_cast<double>(bits));
        else if constexpr (std::is_same_v<T, float>)
            list.append(std::bit_cast<float>(quint32(bits)));
        else
            list.append(T(std::make_signed_t<T>(bits)));
    }
    return list;
}

// Called on entering a list or map that has `depth` containers around it.
void enter(int depth) {
    // The outermost container enters with depth 0, so 64 nested containers pass and the 65th
    // throws. This bounds the recursion in both Writer and Reader.
    if (depth >= StandardMessageCodec::kMaxDepth)
        throw CodecError("value nested too deeply");
}

void writeInteger(QByteArray& out, qint64 n) {
    // 2147483647 still goes out as an int32, 2147483648 as an int64.
    if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()) {
        out.append(char(StandardMessageCodec::Int32));
        writeLittleEndian(out, quint32(qint32(n)), 4);
    } else {
        // Single integers aren't padded, unlike a float64 or the elements of an int64 list; the
        // reader relies on the same difference.
        out.append(char(StandardMessageCodec::Int64));
        writeLittleEndian(out, quint64(n), 8);
    }
}

// Appends to the caller's buffer. If a nested value throws, the bytes written before it stay in
// `out`.
struct Writer {
    QByteArray& out;

    // `depth` counts the lists and maps around this value.
    void value(const QVariant& v, int depth) {
        // The list types and AnyKeyMap are compared by QMetaType because their ids are assigned at
        // run time and can't be case labels in the switch below.
        const QMetaType type = v.metaType();
        if (type == QMetaType::fromType<QList<int>>())
            return writeTypedList(out, StandardMessageCodec::Int32List, v.value<QList<int>>());
        if (type == QMetaType::fromType<QList<qlonglong>>())
            return writeTypedList(out, StandardMessageCodec::Int64List,
                                  v.value<QList<qlonglong>>());
        if (type == QMetaType::fromType<QList<double>>())
            return writeTypedList(out, StandardMessageCodec::Float64List, v.value<QList<double>>());
        if (type == QMetaType::fromType<QList<float>>())
            return writeTypedList(out, StandardMessageCodec::Float32List, v.value<QList<float>>());
        if (type == QMetaType::fromType<AnyKeyMap>()) {
            const AnyKeyMap map = v.value<AnyKeyMap>();
            enter(depth);
            out.append(char(StandardMessageCodec::Map));
            StandardMessageCodec::writeSize(out, quint64(map.entries.size()));
            // Entries keep their stored order, while a QVariantMap goes out sorted by key.
            for (const auto& [key, item] : map.entries) {
                value(key, depth + 1);
                value(item, depth + 1);
            }
            return;
        }
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            out.append(char(StandardMessageCodec::Null));
            return;
        case QMetaType::Bool:
            out.append(char(v.toBool() ? StandardMessageCodec::True : StandardMessageCodec::False));
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            // Every uint fits in a qint64, so 4000000000 stays positive and becomes an int64.
            writeInteger(out, v.toLongLong());
            return;
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            // A larger value would wrap to a negative number in the cast below.
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                throw CodecError("unsigned value does not fit in int64");
            writeInteger(out, qint64(u));
            return;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            out.append(char(StandardMessageCodec::Float64));
            // Padding comes after the tag. At the start of a message the tag is byte 0, zeros fill
            // bytes 1 to 7 and the number starts at byte 8.
            writeAlignment(out, 8);
            writeLittleEndian(out, std::bit_cast<quint64>(v.toDouble()), 8);
            return;
        case QMetaType::QString:
            writeString(out, v.toString());
            return;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            out.append(char(StandardMessageCodec::UInt8List));
            StandardMessageCodec::writeSize(out, quint64(bytes.size()));
            out.append(bytes);
            return;
        }
        case QMetaType::QStringList: {
            // A QStringList counts as a container like any other list, since it is decoded as a
            // QVariantList and must pass the same depth check there.
            enter(depth);
            const QStringList list = v.toStringList();
            out.append(char(StandardMessageCodec::List));
            StandardMessageCodec::writeSize(out, quint64(list.size()));
            for (const QString& s : list)
                writeString(out, s);
            return;
        }
        case QMetaType::QVariantList: {
            enter(depth);
            const QVariantList list = v.toList();
            out.append(char(StandardMessageCodec::List));
            StandardMessageCodec::writeSize(out, quint64(list.size()));
            for (const QVariant& item : list)
                value(item, depth + 1);
            return;
        }
        case QMetaType::QVariantMap:
            map(v.toMap(), depth);
            return;
        case QMetaType::QVariantHash: {
            // Written in key order, like a map, so equal hashes give equal bytes.
            const QVariantHash hash = v.toHash();
            QVariantMap sorted;
            for (auto it = hash.cbegin(); it != hash.cend(); ++it)
                sorted.insert(it.key(), it.value());
            map(sorted, depth);
            return;
        }
        default:
            throw CodecError(std::string("unsupported value type ") + type.name());
        }
    }

    void map(const QVariantMap& m, int depth) {
        enter(depth);
        out.append(char(StandardMessageCodec::Map));
        StandardMessageCodec::writeSize(out, quint64(m.size()));
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            writeString(out, it.key());
            value(it.value(), depth + 1);
        }
    }
};

// Holds the caller's position by reference, so a nested read carries on where the previous one
// stopped. After a throw the position can be partway through the value.
struct Reader {
    QByteArrayView bytes;
    qsizetype& pos;

    quint8 tag() {
        if (pos >= bytes.size())
            throw CodecError("truncated value");
        return quint8(bytes[pos++]);
    }

    // `depth` counts the lists and maps around this value.
    QVariant value(int depth) {
        switch (tag()) {
        case StandardMessageCodec::Null:
            return QVariant();
        case StandardMessageCodec::True:
            return QVariant(true);
        case StandardMessageCodec::False:
            return QVariant(false);
        case StandardMessageCodec::Int32:
            // Going through 32 bits restores the sign: FF FF FF FF gives -1.
            return QVariant(int(qint32(quint32(readLittleEndian(bytes, pos, 4)))));
        case StandardMessageCodec::Int64:
            return QVariant(qlonglong(readLittleEndian(bytes, pos, 8)));
        case StandardMessageCodec::Float64:
            readAlignment(bytes, pos, 8, "truncated number");
            return QVariant(std::bit_cast<double>(readLittleEndian(bytes, pos, 8)));
        case StandardMessageCodec::String:
            return QVariant(readString(bytes, pos));
        case StandardMessageCodec::UInt8List:
            return QVariant(takeBytes(bytes, pos, "uint8 list").toByteArray());
        case StandardMessageCodec::Int32List:
            return QVariant::fromValue(readTypedList<int>(bytes, pos, "int32 list"));
        case StandardMessageCodec::Int64List:
            return QVariant::fromValue(readTypedList<qlonglong>(bytes, pos, "int64 list"));
        case StandardMessageCodec::Float64List:
            return QVariant::fromValue(readTypedList<double>(bytes, pos, "float64 list"));
        case StandardMessageCodec::Float32List:
            return QVariant::fromValue(readTypedList<float>(bytes, pos, "float32 list"));
        case StandardMessageCodec::List: {
            // Checked before the count is read, so a chain of nested lists stops at the limit
            // however long the message is.
            enter(depth);
            // The smallest value is a lone tag byte, such as null, so a list can't have more items
            // than there are bytes left.
            const qsizetype count = readCount(bytes, pos, 1, "list");
            QVariantList list;
            list.reserve(count);
            for (qsizetype i = 0; i < count; ++i)
                list.append(value(depth + 1));
            return QVariant(list);
        }
        case StandardMessageCodec::Map:
            enter(depth);
            return map(depth);
        default:
            throw CodecError("unknown type tag");
        }
    }

    // Keys of any type. Two keys are the same when they encode to the same bytes, so the int32 1
    // and the int64 1 are one key while 1 and 1.0 are two.
    QVariant map(int depth) {
        // Each entry takes at least a key's type byte and a value's.
        const qsizetype count = readCount(bytes, pos, 2, "map");
        std::vector<std::pair<QVariant, QVariant>> entries;
        entries.reserve(size_t(count));
        QSet<QByteArray> seen;
        bool allStrings = true;
        for (qsizetype i = 0; i < count; ++i) {
            QVariant key = value(depth + 1);
            // The key is encoded again into an empty buffer, so its padding is counted from there.
            // Comparing the raw message bytes would miss duplicates: the same float64 key can have
            // different padding at different offsets.
            QByteArray keyBytes;
            Writer{keyBytes}.value(key, depth + 1);
            if (seen.contains(keyBytes))
                throw CodecError("duplicate map key");
            seen.insert(std::move(keyBytes));
            // One key that isn't a string turns the whole map into an AnyKeyMap.
            allStrings = allStrings && key.typeId() == QMetaType::QString;
            QVariant item = value(depth + 1);
            entries.emplace_back(std::move(key), std::move(item));
        }
        // An empty map also lands here and becomes an empty QVariantMap. Insertion can't overwrite
        // an entry, as duplicates were refused above.
        if (allStrings) {
            QVariantMap map;
            for (auto& [key, item] : entries)
                map.insert(key.toString(), std::move(item));
            return QVariant(map);
        }
        // Entries stay in message order, as keys of mixed types have no common sort order here.
        AnyKeyMap map;
        map.entries.reserve(count);
        for (auto& entry : entries)
            map.entries.append(std::move(entry));
        return QVariant::fromValue(std::move(map));
    }
};

} // namespace

void StandardMessageCodec::writeSize(QByteArray& out, quint64 size) {
    // 253 is written as FD, 254 as FE FE 00, and 65536 as FF 00 00 01 00.
    if (size < kSize16) {
        out.append(char(quint8(size)));
    } else if (size <= 0xFFFF) {
        out.append(char(kSize16));
        writeLittleEndian(out, size, 2);
    } else if (size <= 0xFFFFFFFF) {
        out.append(char(kSize32));
        writeLittleEndian(out, size, 4);
    } else {
        throw CodecError("size does not fit in 32 bits");
    }
}

// Checks only the size field itself; whether that many bytes or items follow is for the caller to
// check.
quint64 StandardMessageCodec::readSize(QByteArrayView bytes, qsizetype& pos) {
    if (pos >= bytes.size())
        throw CodecError("truncated size");
    const quint8 first = quint8(bytes[pos++]);
    if (first < kSize16)
        return first;
    const int width = first == kSize16 ? 2 : 4;
    // readLittleEndian() would also catch this, but would report a truncated number instead of a
    // size.
    if (bytes.size() - pos < width)
        throw CodecError("truncated size");
    const quint64 size = readLittleEndian(bytes, pos, width);
    // FE 05 00 is refused because 5 fits in one byte, and a 32-bit size below 65536 because 16
    // bits would do. So each size has a single encoding.
    if (size < (first == kSize16 ? quint64(kSize16) : quint64(0x10000)))
        throw CodecError("size not in its shortest form");
    return size;
}

void StandardMessageCodec::writeValue(QByteArray& out, const QVariant& value) const {
    Writer{out}.value(value, 0);
}

QVariant StandardMessageCodec::readValue(QByteArrayView bytes, qsizetype& pos) const {
    // A position right at the end passes here and then fails in tag() as a truncated value.
    if (pos < 0 || pos > bytes.size())
        throw CodecError("read position outside the message");
    return Reader{bytes, pos}.value(0);
}

QByteArray StandardMessageCodec::encodeMessage(const QVariant& value) const {
    QByteArray out;
    writeValue(out, value);
    return out;
}

QVariant StandardMessageCodec::decodeMessage(QByteArrayView message) const {
    qsizetype pos = 0;
    QVariant value = readValue(message, pos);
    // readValue() stops after one value, so leftover bytes have to be caught here.
    if (pos != message.size())
        throw CodecError("trailing bytes after the value");
    return value;
}

} // namespace kelu
