#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelu::test {

// Letters that do not compress much: the test server compresses JSON, and the client refuses an
// answer that inflates far beyond its compressed size before any limit of ours is reached.
inline std::string filler(std::size_t size) {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    std::string text(size, ' ');
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1664525u + 1013904223u;
        c = kAlphabet[(state >> 24) & 63u];
    }
    return text;
}

// `{...,"pad":"<filler>"}`, `size` bytes in all: `open` ends just before the pad member.
inline std::string paddedTo(const std::string& open, qsizetype size) {
    const std::string start = open + R"(,"pad":")";
    return start + filler(static_cast<std::size_t>(size) - start.size() - 2) + "\"}";
}

} // namespace kelu::test
