#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace kelu {

// Binary encoding of one value, the layout other platforms' standard message codecs speak: a type
// byte, then the payload. Numbers are little-endian.
//
//   null 0 | true 1 | false 2 | int32 3 | int64 4 | float64 6 | text 7 (size, UTF-8)
//   | uint8 list 8 | int32 list 9 | int64 list 10 | float64 list 11 | float32 list 14
//   (size, then the elements) | list 12 (size, values) | map 13 (size, key + value pairs)
//
// A size below 254 is one byte; 254 is followed by a 16-bit size and 255 by a 32-bit one. A
// float64 and the elements of a typed list start at a multiple of their own size, counted from
// the start of the message (the writer fills the bytes it skips with zeros).
//
// Values are QVariant: invalid or std::nullptr_t (null), bool, int (int32), qlonglong (int64),
// double (float64), QString, QByteArray (uint8 list), QList<int>, QList<qlonglong>,
// QList<double>, QList<float>, QVariantList, and QVariantMap or, for a map with a key that is
// not a string, AnyKeyMap. An integer that fits in 32 bits is written as an int32, so a decoded
// int64 is always one that does not. A few close relatives are accepted on encoding (uint and
// qulonglong as integers, float as float64, QStringList as a list, QVariantHash as a map);
// decoding yields only the types above, so a decoded value re-encodes to the same bytes (up to
// the order of string keys, which a QVariantMap sorts).
//
// Decoding is strict and bounded: malformed input throws CodecError, every size is checked
// against the bytes that remain before anything is read or reserved, a size must be written in
// its shortest form, a map may not repeat a key, and nesting deeper than kMaxDepth is refused
// (also on encoding).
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
        UInt8List = 8,
        Int32List = 9,
        Int64List = 10,
        Float64List = 11,
        List = 12,
        Map = 13,
        Float32List = 14,
    };

    // One whole message holding exactly one value.
    QByteArray encodeMessage(const QVariant& value) const;
    // Throws CodecError unless `message` is exactly one well-formed value.
    QVariant decodeMessage(QByteArrayView message) const;

    // Building blocks for formats that carry several values in a row. `out` and `bytes` hold the
    // message from its start, so that alignment is counted from there.
    void writeValue(QByteArray& out, const QVariant& value) const;
    // Reads one value at `pos` and moves `pos` past it; throws CodecError.
    QVariant readValue(QByteArrayView bytes, qsizetype& pos) const;

    static void writeSize(QByteArray& out, quint64 size);
    static quint64 readSize(QByteArrayView bytes, qsizetype& pos);
};

} // namespace kelu
