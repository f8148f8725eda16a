#pragma once

namespace kelu {

// Circular corner radii shared by the screens (all four corners).
inline constexpr int kSmallBorderRadiusCircular = 10;
inline constexpr int kMediumBorderRadiusCircular = 20;
inline constexpr int kBigBorderRadiusCircular = 50;

} // namespace kelu
