// The shared reading helpers: numbers-as-text, ISO 8601 date-times and failure paths.

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/IsoDateTime.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/JsonStringToInt.h"
#include "kelu_api/models/assessments/Assessment.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace {

using nlohmann::json;

// The first parameter is JSON source, parsed in the test, so "17" is a number while "\"17\"" is a
// text.
class JsonStringToIntReads : public testing::TestWithParam<std::tuple<const char*, std::int64_t>> {
};

TEST_P(JsonStringToIntReads, Value) {
    const auto& [wire, expected] = GetParam();
    EXPECT_EQ(kelu::JsonStringToInt::fromJson(json::parse(wire)), expected) << wire;
}

// Numbers lose their fraction towards zero, so 17.9 gives 17 and -17.9 gives -17. Text is all or
// nothing: one optional sign and then digits to the end, so "17.5" and "17abc" give 0, not 17.
// Text too large for 64 bits also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonStringToIntReads,
    testing::Values(std::tuple("17", 17), std::tuple("17.9", 17), std::tuple("-17.9", -17),
                    std::tuple("0.2", 0), std::tuple("\"17\"", 17), std::tuple("\"-17\"", -17),
                    std::tuple("\"+17\"", 17), std::tuple("\"abc\"", 0), std::tuple("\"\"", 0),
                    std::tuple("\"17.5\"", 0), std::tuple("\" 17\"", 0), std::tuple("\"17abc\"", 0),
                    std::tuple("\"+-17\"", 0), std::tuple("\"99999999999999999999\"", 0),
                    std::tuple("9223372036854775807", std::numeric_limits<std::int64_t>::max()),
                    std::tuple("-9223372036854775808", std::numeric_limits<std::int64_t>::min())));

// A number outside the signed 64-bit range throws, unlike a text of that size, which reads as 0.
// The last entry is the largest allowed value plus one.
TEST(JsonStringToInt, RejectsWhatIsNeitherNumberNorText) {
    for (const char* wire : {"null", "true", "[]", "{}", "1e300", "-1e300", "9223372036854775808"})
        EXPECT_THROW(kelu::JsonStringToInt::fromJson(json::parse(wire)), kelu::InvalidRecordError)
            << wire;
}

TEST(JsonStringToInt, WritesDecimalText) {
    EXPECT_EQ(kelu::JsonStringToInt::toJson(42), "42");
    EXPECT_EQ(kelu::JsonStringToInt::toJson(-7), "-7");
}

class IsoDateTimeReads : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(IsoDateTimeReads, AsUtc) {
    const auto& [text, utc] = GetParam();
    const std::optional<QDateTime> parsed = kelu::parseIsoDateTime(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    // QDateTime compares instants, so a value still carrying +02:00 would equal its UTC twin; the
    // time spec has to be checked separately.
    EXPECT_EQ(parsed->timeSpec(), Qt::UTC);
    EXPECT_EQ(kelu::formatIsoDateTime(*parsed), utc);
    EXPECT_EQ(kelu::parseIsoDateTime(kelu::formatIsoDateTime(*parsed)), parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IsoDateTimeReads,
    testing::Values(std::tuple("2024-03-05T08:09:10Z", "2024-03-05T08:09:10.000Z"),
                    std::tuple("2024-03-05T08:09:10.123Z", "2024-03-05T08:09:10.123Z"),
                    std::tuple("2024-03-05T08:09:10.123456Z", "2024-03-05T08:09:10.123Z"),
                    std::tuple("2024-03-05T10:09:10+02:00", "2024-03-05T08:09:10.000Z"),
                    std::tuple("2024-03-05T00:30:00-01:00", "2024-03-05T01:30:00.000Z"),
                    std::tuple("2024-03-05T08:09:10", "2024-03-05T08:09:10.000Z"),
                    std::tuple("2024-03-05T08:09Z", "2024-03-05T08:09:00.000Z"),
                    // The date and the time may also be apart by a lower-case "t" or a space.
                    std::tuple("2024-03-05t08:09:10Z", "2024-03-05T08:09:10.000Z"),
                    std::tuple("2024-03-05 08:09:10Z", "2024-03-05T08:09:10.000Z"),
                    std::tuple("2024-03-05 10:09:10.5+02:00", "2024-03-05T08:09:10.500Z")));

TEST(IsoDateTime, RejectsWhatIsNotADateTime) {
    for (const char* text : {"", "yesterday", "2024-03-05", "2024-13-01T00:00:00Z",
                             "2024-02-30T00:00:00Z", "20240305T080910Z", "2024-03-05X08:09:10Z",
                             "2024-03-05  08:09:10Z", "2024-03-05\t08:09:10Z"})
        EXPECT_EQ(kelu::parseIsoDateTime(text), std::nullopt) << text;
    EXPECT_EQ(kelu::formatIsoDateTime(QDateTime()), "");
}

// The outer path is joined with a dot before a name and with nothing before an index, and an empty
// side adds no separator. The call returns a new error and leaves the original alone: member still
// has the path "label" after it was wrapped in "items[2]".
TEST(InvalidRecordError, WithinJoinsPaths) {
    const kelu::InvalidRecordError member("label", "expected string, got null");
    EXPECT_STREQ(member.within("items[2]").what(), "items[2].label: expected string, got null");
    EXPECT_STREQ(kelu::InvalidRecordError("[0]", "x").within("cues").what(), "cues[0]: x");
    EXPECT_STREQ(kelu::InvalidRecordError("", "expected object, got null").within("page").what(),
                 "page: expected object, got null");
    EXPECT_EQ(member.within("").path(), "label");
    EXPECT_EQ(member.within("items[2]").reason(), "expected string, got null");
}

TEST(JsonObjectReader, ReadListNamesTheFailingElement) {
    const json good = json::parse(R"({"id": 1, "partner_id": 2, "label": "l",
        "assessment_type": "Drop-down", "cues": [], "description": "d",
        "available_assessment_values": [], "is_bilateral": false})");
    // Four equal elements, so that breaking the last one shows the index in the path counts from 0
    // and is not simply the first.
    json list = json::array({good, good, good, good});
    EXPECT_EQ(
        kelu::JsonObjectReader::readList<kelu::assessments::Assessment>(list, "assessments").size(),
        4u);

    list[3]["label"] = 3;
    try {
        kelu::JsonObjectReader::readList<kelu::assessments::Assessment>(list, "assessments");
        // Without this the test would pass silently if nothing were thrown.
        FAIL();
    } catch (const kelu::InvalidRecordError& error) {
        EXPECT_STREQ(error.what(), "assessments[3].label: expected string, got integer");
    }
    // An object in place of a list is an error, not an empty list.
    EXPECT_THROW(
        kelu::JsonObjectReader::readList<kelu::assessments::Assessment>(json::object(), "result"),
        kelu::InvalidRecordError);
}

} // namespace
