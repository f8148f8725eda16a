// The one reading path of texts from outside: what a text must be, the reason it is refused,
// and the cases where the parser underneath would judge otherwise than the module always has.

#include "Fixtures.h"

#include "kelu_api/JsonDocument.h"
#include "kelu_api/JsonText.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/assessments/Assessment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fx = kelu::test::fixtures;
using kelu::JsonDocument;
using kelu::JsonElement;

std::string nested(int depth, bool closed = true) {
    return std::string(depth, '[') + (closed ? std::string(depth, ']') : std::string());
}

// `depth` arrays with `inner` in the innermost one.
std::string nestedAround(int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct TextCase {
    const char* name;
    std::string text;
    // The value written back compactly, or "refused: <reason>".
    std::string expected;
};

void PrintTo(const TextCase& row, std::ostream* out) {
    *out << row.name;
}

std::string outcome(const std::string& text) {
    QString why;
    const std::optional<JsonDocument> document = JsonDocument::parse(text, &why);
    if (!document)
        return "refused: " + why.toStdString();
    return document->root().toJson().dump();
}

class ParsedText : public testing::TestWithParam<TextCase> {};

TEST_P(ParsedText, IsReadOrRefusedWithItsReason) {
    const TextCase& row = GetParam();
    EXPECT_EQ(outcome(row.text), row.expected);
    // The tree-making entry point gives the same verdict.
    QString why;
    const std::optional<nlohmann::json> tree = kelu::JsonText::parse(row.text, &why);
    EXPECT_EQ(tree ? tree->dump() : "refused: " + why.toStdString(), row.expected);
}

const std::string kInvalid = "refused: is not valid JSON";
const std::string kTooDeep = "refused: is nested deeper than 64 levels";
const std::string kNul = "refused: contains a NUL byte";

INSTANTIATE_TEST_SUITE_P(
    Rules, ParsedText,
    testing::Values(
        TextCase{"object", R"({"a":[1,"x",null,true]})", R"({"a":[1,"x",null,true]})"},
        TextCase{"scalar_at_the_top", "3", "3"}, TextCase{"empty", "", kInvalid},
        TextCase{"only_blanks", " \n", kInvalid}, TextCase{"trailing_comma", "[1,]", kInvalid},
        TextCase{"two_values", "{} {}", kInvalid},
        TextCase{"nul_after_the_value", std::string("[1]\0garbage", 11), kNul},
        TextCase{"escaped_nul_is_text", R"(["a\u0000b"])", R"(["a\u0000b"])"},
        TextCase{"deepest_allowed", nested(64), nested(64)},
        TextCase{"one_level_too_deep", nested(65), kTooDeep},
        // A value in the innermost array adds no level: the limit is the same with and
        // without it.
        TextCase{"deepest_allowed_holding_a_value", nestedAround(64, "1"), nestedAround(64, "1")},
        TextCase{"deepest_allowed_holding_a_text", nestedAround(64, R"("x")"),
                 nestedAround(64, R"("x")")},
        TextCase{"one_level_too_deep_holding_a_value", nestedAround(65, "1"), kTooDeep},
        TextCase{"deepest_allowed_object_holding_a_value",
                 std::string(63, '[') + R"({"a":1})" + std::string(63, ']'),
                 std::string(63, '[') + R"({"a":1})" + std::string(63, ']')},
        // A broken text at the limit is refused as broken, not as too deep.
        TextCase{"deepest_allowed_but_broken", nestedAround(64, "1,"), kInvalid},
        // The depth is the reason even when the text is broken elsewhere too.
        TextCase{"too_deep_and_unclosed", nested(65, false), kTooDeep},
        TextCase{"nul_and_broken", std::string("[1,]\0", 5), kNul},
        // Brackets in a text do not nest, also after an escaped quote in it: the reason for
        // a broken text is not the depth.
        TextCase{"brackets_in_text_after_an_escaped_quote",
                 "[\"\\\"" + std::string(65, '[') + "\",]", kInvalid},
        // A byte-order mark at the very start is skipped, anywhere else it is not JSON.
        TextCase{"byte_order_mark", "\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"},
        TextCase{"byte_order_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBF{}", kInvalid},
        TextCase{"byte_order_mark_inside", "[\xEF\xBB\xBF]", kInvalid},
        // Numbers: -0 is the integer 0, -0.0 a real; integers beyond 64 bits are the real
        // numbers they always read as, and a number beyond a double is refused.
        TextCase{"minus_zero", "[-0]", "[0]"}, TextCase{"minus_zero_real", "[-0.0]", "[-0.0]"},
        TextCase{"largest_unsigned", "[18446744073709551615]", "[18446744073709551615]"},
        TextCase{"just_past_unsigned", "[18446744073709551616]", "[1.8446744073709552e+19]"},
        TextCase{"just_below_signed", "[-9223372036854775809]", "[-9.223372036854776e+18]"},
        TextCase{"thirty_digits", R"({"n":123456789012345678901234567890})",
                 R"({"n":1.2345678901234568e+29})"},
        TextCase{"big_integer_in_a_key_or_text_untouched",
                 R"({"18446744073709551616":"18446744073709551616"})",
                 R"({"18446744073709551616":"18446744073709551616"})"},
        TextCase{"big_integer_in_text_after_an_escaped_quote",
                 R"(["\" 18446744073709551616",18446744073709551616])",
                 R"(["\" 18446744073709551616",1.8446744073709552e+19])"},
        TextCase{"big_integer_beside_a_real", "[18446744073709551616,1.5e3]",
                 "[1.8446744073709552e+19,1500.0]"},
        TextCase{"exponent_too_large", "[1e400]", kInvalid},
        TextCase{"negative_exponent_too_large", "[-1e400]", kInvalid},
        TextCase{"integer_beyond_a_double", "[1" + std::string(400, '0') + "]", kInvalid},
        TextCase{"big_integer_and_huge_exponent", "[18446744073709551616,1e400]", kInvalid},
        TextCase{"tiny_exponent_is_zero", "[1e-400]", "[0.0]"},
        // A key given twice counts with its last value.
        TextCase{"duplicate_key", R"({"a":1,"b":0,"a":2})", R"({"a":2,"b":0})"},
        // Text must be UTF-8, and escapes must pair surrogates.
        TextCase{"invalid_utf8", "[\"caf\xe9\"]", kInvalid},
        TextCase{"overlong_utf8", "[\"\xc0\xaf\"]", kInvalid},
        TextCase{"encoded_surrogate", "[\"\xed\xa0\x80\"]", kInvalid},
        TextCase{"lone_high_surrogate", R"(["\ud800"])", kInvalid},
        TextCase{"lone_low_surrogate", R"(["\udc00"])", kInvalid},
        TextCase{"high_surrogate_then_letter", R"(["\ud800\u0041"])", kInvalid},
        TextCase{"surrogate_pair", R"(["\ud83d\ude00"])", "[\"\xf0\x9f\x98\x80\"]"},
        TextCase{"control_character_in_text", "[\"a\x01\"]", kInvalid}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A record read from a text: the differences of the parser underneath do not reach it.
struct RecordCase {
    const char* name;
    std::string from; // replaced once in the assessment fixture
    std::string to;
    // "id=<id> label=<label>", or the failure text.
    std::string expected;
};

void PrintTo(const RecordCase& row, std::ostream* out) {
    *out << row.name;
}

class ParsedRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(ParsedRecord, ReadsAsTheModuleAlwaysHas) {
    const RecordCase& row = GetParam();
    std::string text = fx::kAssessment;
    const std::size_t at = text.find(row.from);
    ASSERT_NE(at, std::string::npos) << row.from;
    text.replace(at, row.from.size(), row.to);
    const std::optional<JsonDocument> document = JsonDocument::parse(text);
    ASSERT_TRUE(document) << text;
    std::string got;
    try {
        const auto record = kelu::assessments::Assessment::fromJson(document->root());
        got = "id=" + std::to_string(record.id()) + " label=" + record.label();
    } catch (const kelu::InvalidRecordError& error) {
        got = error.what();
    }
    EXPECT_EQ(got, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParsedRecord,
    testing::Values(
        RecordCase{"fixture_as_sent", R"("id": 7)", R"("id": 7)", "id=7 label=Squat"},
        RecordCase{"minus_zero_is_an_integer", R"("id": 7)", R"("id": -0)", "id=0 label=Squat"},
        RecordCase{"largest_signed", R"("id": 7)", R"("id": 9223372036854775807)",
                   "id=9223372036854775807 label=Squat"},
        RecordCase{"smallest_signed", R"("id": 7)", R"("id": -9223372036854775808)",
                   "id=-9223372036854775808 label=Squat"},
        RecordCase{"past_signed", R"("id": 7)", R"("id": 9223372036854775808)",
                   "id: expected integer, got integer out of 64-bit range"},
        RecordCase{"past_unsigned", R"("id": 7)", R"("id": 18446744073709551616)",
                   "id: expected integer, got real number"},
        RecordCase{"below_signed", R"("id": 7)", R"("id": -9223372036854775809)",
                   "id: expected integer, got real number"},
        RecordCase{"three_point_zero", R"("id": 7)", R"("id": 3.0)",
                   "id: expected integer, got real number"},
        RecordCase{"exponent_form", R"("id": 7)", R"("id": 7e0)",
                   "id: expected integer, got real number"},
        RecordCase{"big_integer_in_an_unread_member", R"("id": 7)",
                   R"("unread": 123456789012345678901234567890, "id": 7)", "id=7 label=Squat"},
        RecordCase{"duplicate_key_last_wins", R"("label": "Squat")",
                   R"("label": "Lunge", "label": "Squat again")", "id=7 label=Squat again"},
        RecordCase{"duplicate_key_last_broken", R"("label": "Squat")",
                   R"("label": "Squat", "label": null)", "label: expected string, got null"},
        RecordCase{"members_in_another_order", R"("id": 7, "partner_id": 2)",
                   R"("partner_id": 2, "id": 7)", "id=7 label=Squat"}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(JsonDocument, ElementsStayValidWhileAnyCopyOfTheDocumentLives) {
    std::optional<JsonElement> kept;
    std::optional<JsonDocument> copy;
    {
        const std::optional<JsonDocument> document = JsonDocument::parse(R"({"name":"first"})");
        ASSERT_TRUE(document);
        copy = *document;
        kept = document->root().find("name");
    }
    // Another parse on this thread must not reuse the document still held.
    const std::optional<JsonDocument> other = JsonDocument::parse(R"({"name":"second"})");
    ASSERT_TRUE(other && kept);
    EXPECT_EQ(kept->string(), "first");
    EXPECT_EQ(other->root().find("name")->string(), "second");
}

// Past 4 MiB a text gets a parser of its own; both kinds of parse keep the rules.
TEST(JsonDocument, ALargeTextAndThenSmallOnesAreReadAlike) {
    std::string large = "[";
    for (int i = 0; i < 400000; ++i)
        large += "\"some text\",";
    large += "1]";
    ASSERT_TRUE(JsonDocument::parse(large));
    EXPECT_EQ(outcome(R"({"a":1})"), R"({"a":1})");
    EXPECT_EQ(outcome(nested(65)), kTooDeep);
}

} // namespace
