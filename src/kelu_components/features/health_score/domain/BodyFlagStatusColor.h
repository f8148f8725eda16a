#pragma once

#include <QColor>

#include <string_view>

namespace kelu::health_score {

// The traffic-light colour of a flag's status; the match is exact, anything else is black.
QColor bodyFlagStatusColor(std::string_view status);

} // namespace kelu::health_score
