#include "kelu_components/platform/StandardMessageCodec.h"

#include "kelu_components/platform/CodecError.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <bit>
#include <limits>

namespace kelu {

namespace {

void writeLittleEndian(QByteArray& out, quint64 bits, int width) {
    for (int i = 0; i < width; ++i)
        out.append(char(quint8(bits >> (8 * i))));
}

quint64 readLittleEndian(QByteArrayView bytes, qsizetype& pos, int width) {
    if (bytes.size() - pos < width)
        throw CodecError("truncated number");
    quint64 bits = 0;
    for (int i = 0; i < width; ++i)
        bits |= quint64(quint8(bytes[pos + i])) << (8 * i);
    pos += width;
    return bits;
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
        quint32 lowest = 0;
        quint32 cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, lowest = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, lowest = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, lowest = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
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

QByteArrayView takeBytes(QByteArrayView bytes, qsizetype& pos, const char* what) {
    const quint64 size = StandardMessageCodec::readSize(bytes, pos);
    if (size > quint64(bytes.size() - pos))
        throw CodecError(std::string(what) + " length past the end");
    QByteArrayView out = bytes.sliced(pos, qsizetype(size));
    pos += qsizetype(size);
    return out;
}

QString readString(QByteArrayView bytes, qsizetype& pos) {
    const QByteArrayView utf8 = takeBytes(bytes, pos, "string");
    if (!isValidUtf8(utf8))
        throw CodecError("string is not valid UTF-8");
    if (utf8.isEmpty())
        return QStringLiteral(""); // empty, not null
    return QString::fromUtf8(utf8);
}

void writeString(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    out.append(char(StandardMessageCodec::String));
    StandardMessageCodec::writeSize(out, quint64(utf8.size()));
    out.append(utf8);
}

// A count of items that each take at least `minBytes`, checked against what remains.
qsizetype readCount(QByteArrayView bytes, qsizetype& pos, quint64 minBytes, const char* what) {
    const quint64 count = StandardMessageCodec::readSize(bytes, pos);
    if (count > quint64(bytes.size() - pos) / minBytes)
        throw CodecError(std::string(what) + " count past the end");
    return qsizetype(count);
}

// Called on entering a list or map that has `depth` containers around it.
void enter(int depth) {
    if (depth >= StandardMessageCodec::kMaxDepth)
        throw CodecError("value nested too deeply");
}

struct Writer {
    QByteArray& out;

    // `depth` counts the lists and maps around this value.
    void value(const QVariant& v, int depth) {
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            out.append(char(StandardMessageCodec::Null));
            return;
        case QMetaType::Bool:
            out.append(char(v.toBool() ? StandardMessageCodec::True : StandardMessageCodec::False));
            return;
        case QMetaType::Int:
            out.append(char(StandardMessageCodec::Int32));
            writeLittleEndian(out, quint32(v.toInt()), 4);
            return;
        case QMetaType::LongLong:
        case QMetaType::UInt:
            out.append(char(StandardMessageCodec::Int64));
            writeLittleEndian(out, quint64(v.toLongLong()), 8);
            return;
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                throw CodecError("unsigned value does not fit in int64");
            out.append(char(StandardMessageCodec::Int64));
            writeLittleEndian(out, u, 8);
            return;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            out.append(char(StandardMessageCodec::Float64));
            writeLittleEndian(out, std::bit_cast<quint64>(v.toDouble()), 8);
            return;
        case QMetaType::QString:
            writeString(out, v.toString());
            return;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            out.append(char(StandardMessageCodec::Bytes));
            StandardMessageCodec::writeSize(out, quint64(bytes.size()));
            out.append(bytes);
            return;
        }
        case QMetaType::QStringList: {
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
            throw CodecError(std::string("unsupported value type ") + v.metaType().name());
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
            return QVariant(int(qint32(quint32(readLittleEndian(bytes, pos, 4)))));
        case StandardMessageCodec::Int64:
            return QVariant(qlonglong(readLittleEndian(bytes, pos, 8)));
        case StandardMessageCodec::Float64:
            return QVariant(std::bit_cast<double>(readLittleEndian(bytes, pos, 8)));
        case StandardMessageCodec::String:
            return QVariant(readString(bytes, pos));
        case StandardMessageCodec::Bytes:
            return QVariant(takeBytes(bytes, pos, "byte array").toByteArray());
        case StandardMessageCodec::List: {
            enter(depth);
            const qsizetype count = readCount(bytes, pos, 1, "list");
            QVariantList list;
            list.reserve(count);
            for (qsizetype i = 0; i < count; ++i)
                list.append(value(depth + 1));
            return QVariant(list);
        }
        case StandardMessageCodec::Map: {
            enter(depth);
            // Each entry takes at least a key tag, a key length and a value tag.
            const qsizetype count = readCount(bytes, pos, 3, "map");
            QVariantMap map;
            for (qsizetype i = 0; i < count; ++i) {
                if (tag() != StandardMessageCodec::String)
                    throw CodecError("map key is not a string");
                QString key = readString(bytes, pos);
                if (map.contains(key))
                    throw CodecError("duplicate map key");
                map.insert(std::move(key), value(depth + 1));
            }
            return QVariant(map);
        }
        default:
            throw CodecError("unknown type tag");
        }
    }
};

} // namespace

void StandardMessageCodec::writeSize(QByteArray& out, quint64 size) {
    do {
        quint8 byte = size & 0x7F;
        size >>= 7;
        if (size != 0)
            byte |= 0x80;
        out.append(char(byte));
    } while (size != 0);
}

quint64 StandardMessageCodec::readSize(QByteArrayView bytes, qsizetype& pos) {
    quint64 result = 0;
    for (int i = 0; i < 10; ++i) {
        if (pos >= bytes.size())
            throw CodecError("truncated length");
        const quint8 byte = quint8(bytes[pos++]);
        if (i == 9 && byte > 0x01)
            throw CodecError("length does not fit in 64 bits");
        result |= quint64(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            if (byte == 0 && i > 0)
                throw CodecError("length not in its shortest form");
            return result;
        }
    }
    throw CodecError("length varint too long");
}

void StandardMessageCodec::writeValue(QByteArray& out, const QVariant& value) const {
    Writer{out}.value(value, 0);
}

QVariant StandardMessageCodec::readValue(QByteArrayView bytes, qsizetype& pos) const {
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
    if (pos != message.size())
        throw CodecError("trailing bytes after the value");
    return value;
}

} // namespace kelu
