#pragma once

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

namespace kelu {

// Reads an ISO 8601 date-time ("2024-03-05T08:09:10Z", "...T08:09:10.123+02:00"). Needs a date
// and at least hours and minutes; a text without an offset is taken as UTC, so the result does
// not depend on the device's time zone. Fractions finer than milliseconds are rounded. The result
// is in UTC; nullopt when the text is not such a date-time.
std::optional<QDateTime> parseIsoDateTime(std::string_view text);

// UTC with milliseconds and a "Z" suffix ("2024-03-05T08:09:10.123Z"); parseIsoDateTime reads
// it back to an equal value. An invalid date-time gives "".
std::string formatIsoDateTime(const QDateTime& value);

} // namespace kelu
