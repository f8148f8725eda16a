#include "kelu_api/models/IsoDateTime.h"

#include <QString>
#include <QTimeZone>

namespace kelu {

std::optional<QDateTime> parseIsoDateTime(std::string_view text) {
    // Qt also accepts a bare date; a date-time needs the time part after the date.
    constexpr std::size_t kDateLength = 10; // YYYY-MM-DD
    if (text.size() < kDateLength + 6)
        return std::nullopt;
    const char separator = text[kDateLength];
    if (separator != 'T' && separator != 't' && separator != ' ')
        return std::nullopt;

    QDateTime value = QDateTime::fromString(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), Qt::ISODateWithMs);
    if (!value.isValid())
        return std::nullopt;
    if (value.timeSpec() == Qt::LocalTime)
        value.setTimeSpec(Qt::UTC);
    return value.toUTC();
}

std::string formatIsoDateTime(const QDateTime& value) {
    if (!value.isValid())
        return {};
    return value.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

} // namespace kelu
