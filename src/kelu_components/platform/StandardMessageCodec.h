#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace kelu {

// Binary encoding of one value: a type tag byte, then the payload. Fixed-width numbers are
// little-endian; lengths and element counts are minimal unsigned LEB128 varints.
//
//   null | true | false | int32 (4) | int64 (8) | float64 (8) | string (len, UTF-8)
//   | bytes (len, raw) | list (count, values) | map (count, string key + value pairs)
//
// Values are QVariant: invalid or std::nullptr_t (null), bool, int (int32), qlonglong (int64),
// double (float64), QString, QByteArray, QVariantList and QVariantMap. A few close relatives are
// accepted on encoding (uint and qulonglong as int64 when they fit, float as float64, QStringList
// as a list, QVariantHash as a map); decoding yields only the types above, so a decoded value
// re-encodes to the same bytes.
//
// Decoding is strict and bounded: malformed input throws CodecError, every length is checked
// against the bytes that remain before anything is read or reserved, and nesting deeper than
// kMaxDepth is refused (also on encoding).
class StandardMessageCodec {
public:
    static constexpr int kMaxDepth = 64;

    enum Tag : quint8 {
        Null = 0,
        True = 1,
        False = 2,
        Int32 = 3,
        Int64 = 4,
        Float64 = 6,
        String = 7,
        Bytes = 8,
        List = 12,
        Map = 13,
    };

    // One whole message holding exactly one value.
    QByteArray encodeMessage(const QVariant& value) const;
    // Throws CodecError unless `message` is exactly one well-formed value.
    QVariant decodeMessage(QByteArrayView message) const;

    // Building blocks for formats that carry several values in a row.
    void writeValue(QByteArray& out, const QVariant& value) const;
    // Reads one value at `pos` and moves `pos` past it; throws CodecError.
    QVariant readValue(QByteArrayView bytes, qsizetype& pos) const;

    static void writeSize(QByteArray& out, quint64 size);
    static quint64 readSize(QByteArrayView bytes, qsizetype& pos);
};

} // namespace kelu
