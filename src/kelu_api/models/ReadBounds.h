#pragma once

#include <cstddef>

namespace kelu {

// The largest text and the longest list a record reader accepts from outside. Real content is
// far below both (texts of a few hundred bytes, lists of tens of entries; the longest catalogue
// the module is tried with has 2,000); past them an answer is read as invalid, so a hostile or
// broken service cannot make a screen lay out a text or create entries without end.
struct ReadBounds {
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    static constexpr std::size_t kMaxListElements = 5'000;
};

} // namespace kelu
