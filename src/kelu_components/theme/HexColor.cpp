#include "kelu_components/theme/HexColor.h"

#include "kelu_components/theme/ThemeValueError.h"

namespace kelu {

QColor HexColor::fromHex(const QString& text) {
    QString digits = text;
    if (text.size() == 6 || text.size() == 7)
        digits.prepend(QStringLiteral("ff"));
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    if (digits.isEmpty())
        throw ThemeValueError("colour text is empty");

    // Any number of digits is accepted; only the low 32 bits make the colour, so the value is
    // accumulated modulo 2^32 and never overflows.
    quint32 value = 0;
    for (const QChar ch : digits) {
        int digit = -1;
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            throw ThemeValueError("colour text is not hexadecimal");
        value = (value << 4) | static_cast<quint32>(digit);
    }
    return QColor::fromRgba(value);
}

} // namespace kelu
