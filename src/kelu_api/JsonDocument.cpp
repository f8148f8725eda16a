#include "kelu_api/JsonDocument.h"

#include "kelu_api/JsonElementLayout.h"
#include "kelu_api/JsonStringTracker.h"
#include "kelu_api/JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

namespace kelu {
namespace {

using simdjson::dom::document;

// Texts up to this size keep the thread's parser and buffer grown for them; a larger one gets
// a parser of its own that goes with it, so one huge answer does not stay in memory.
constexpr std::size_t kKeptCapacity = std::size_t{4} << 20;
// A finished document is kept for the next parse only up to this text size: its tape takes
// eight bytes per byte of text, too much to hold on to for the rare large answer.
constexpr std::size_t kKeptDocumentCapacity = std::size_t{256} << 10;

class ThreadParser;

// This thread's parser while it exists; a trivially destructible pointer, so a document freed
// while the thread ends finds out that the parser is already gone.
thread_local ThreadParser* t_current = nullptr;

class ThreadParser {
public:
    ThreadParser() { t_current = this; }
    ~ThreadParser() { t_current = nullptr; }
    ThreadParser(const ThreadParser&) = delete;
    ThreadParser& operator=(const ThreadParser&) = delete;

    // `maxDepth` other than JsonText::kMaxDepth takes a parser of its own for this text.
    simdjson::error_code parse(std::string_view text, document& into, simdjson::dom::element& root,
                               std::size_t maxDepth = JsonText::kMaxDepth) {
        if (text.size() > kKeptCapacity || maxDepth != std::size_t{JsonText::kMaxDepth}) {
            simdjson::dom::parser once;
            if (const auto error = once.allocate(text.size(), maxDepth))
                return error;
            simdjson::padded_string padded(text.data(), text.size());
            return once.parse_into_document(into, padded.data(), padded.size(), false).get(root);
        }
        // The depth bound is set with the first allocation; later ones keep it.
        if (m_parser.max_depth() != std::size_t{JsonText::kMaxDepth})
            if (const auto error =
                    m_parser.allocate(std::max(text.size(), kInitialCapacity), JsonText::kMaxDepth))
                return error;
        const std::size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
        if (m_bufferSize < needed) {
            m_buffer = std::make_unique_for_overwrite<char[]>(needed);
            m_bufferSize = needed;
        }
        std::memcpy(m_buffer.get(), text.data(), text.size());
        std::memset(m_buffer.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return m_parser.parse_into_document(into, m_buffer.get(), text.size(), false).get(root);
    }

    // A document to parse into: the one the last finished document left, when there is one.
    std::unique_ptr<document> takeDocument() {
        return m_spare ? std::move(m_spare) : std::make_unique<document>();
    }
    void giveBack(std::unique_ptr<document> spare) {
        if (!m_spare && spare->capacity() <= kKeptDocumentCapacity)
            m_spare = std::move(spare);
    }

private:
    static constexpr std::size_t kInitialCapacity = 4096;

    simdjson::dom::parser m_parser;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_bufferSize = 0;
    std::unique_ptr<document> m_spare;
};

ThreadParser& threadParser() {
    thread_local ThreadParser parser;
    return parser;
}

// The text with ".0" after every integer beyond the 64-bit range, so that it reads as the real
// number it always read as; nothing when the text has no such integer.
std::optional<std::string> bigIntegersAsReals(std::string_view text) {
    std::string rewritten;
    std::size_t copied = 0;
    JsonStringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.inString(c))
            continue;
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        std::size_t end = i;
        bool integral = true;
        while (end < text.size() && (std::strchr("+-.0123456789eE", text[end]) != nullptr)) {
            if (text[end] == '.' || text[end] == 'e' || text[end] == 'E')
                integral = false;
            ++end;
        }
        const char* first = text.data() + i;
        const char* last = text.data() + end;
        bool outOfRange = false;
        if (integral) {
            if (c == '-') {
                std::int64_t value = 0;
                outOfRange =
                    std::from_chars(first, last, value).ec == std::errc::result_out_of_range;
            } else {
                std::uint64_t value = 0;
                outOfRange =
                    std::from_chars(first, last, value).ec == std::errc::result_out_of_range;
            }
        }
        if (outOfRange) {
            rewritten.append(text.substr(copied, end - copied)).append(".0");
            copied = end;
        }
        i = end - 1;
    }
    if (copied == 0)
        return std::nullopt;
    rewritten.append(text.substr(copied));
    return rewritten;
}

} // namespace

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, QString* why) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view body = text;
    if (body.starts_with(kByteOrderMark))
        body.remove_prefix(kByteOrderMark.size());

    ThreadParser& parser = threadParser();
    std::unique_ptr<document> owned = parser.takeDocument();
    simdjson::dom::element root;
    // The parser counts the values inside the innermost arrays as one more level than the
    // arrays themselves, so a text as deep as the rule allows and holding a value there needs
    // a parser one level deeper. Such texts are rare: they get one once the rule has passed
    // them. An integer beyond 64 bits is rewritten as a real and the text parsed again.
    std::string_view parsed = body;
    std::optional<std::string> reals;
    std::size_t maxDepth = JsonText::kMaxDepth;
    simdjson::error_code error = parser.parse(parsed, *owned, root, maxDepth);
    while (error == simdjson::DEPTH_ERROR || error == simdjson::NUMBER_ERROR) {
        if (JsonText::problem(text))
            break;
        if (error == simdjson::DEPTH_ERROR && maxDepth == std::size_t{JsonText::kMaxDepth}) {
            maxDepth = JsonText::kMaxDepth + 1;
        } else if (error == simdjson::NUMBER_ERROR && !reals &&
                   (reals = bigIntegersAsReals(body))) {
            parsed = *reals;
        } else {
            break;
        }
        error = parser.parse(parsed, *owned, root, maxDepth);
    }
    if (error != simdjson::SUCCESS) {
        parser.giveBack(std::move(owned));
        if (why)
            *why = JsonText::problem(text).value_or(QStringLiteral("is not valid JSON"));
        return std::nullopt;
    }
    // The document goes back to this thread's parser when the last copy is gone, if that
    // thread still runs; otherwise it is freed.
    std::shared_ptr<const document> shared(owned.release(), [](const document* done) {
        std::unique_ptr<document> back(const_cast<document*>(done));
        if (t_current)
            t_current->giveBack(std::move(back));
    });
    return JsonDocument(std::move(shared), jsonlayout::wrap(root));
}

} // namespace kelu
