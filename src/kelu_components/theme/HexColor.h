#pragma once

#include <QColor>
#include <QString>

namespace kelu {

// Colours written by the host as hexadecimal text.
class HexColor {
public:
    // "#RRGGBB" and "RRGGBB" are opaque; "#AARRGGBB" and "AARRGGBB" carry their own alpha. The
    // colour is the low 32 bits of the number, read as ARGB. Throws ThemeValueError when the
    // text (after the first '#') is empty or holds anything but hexadecimal digits.
    static QColor fromHex(const QString& text);
};

} // namespace kelu
