// A record declared from one field list, with every rule and codec kind: what the generated
// reader, writer, equality, hash and copyWith do with each field.

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonStringToInt.h"
#include "kelu_api/models/Record.h"
#include "kelu_api/models/RecordJson.h"
#include "kelu_api/models/relief/Page.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelu::test {

// Each row gives the type, the member name, the JSON key and the rule. The row order is also the
// order of reading and writing, so moving a row changes which fault is reported first and how the
// output looks. Local rows have no key.
#define KELU_SAMPLE_FIELDS(F)                                                                      \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, title, "title", Defaulted)                                                      \
    F(std::optional<std::string>, note, "note", Optional)                                          \
    F(std::vector<std::int64_t>, counts, "counts", Defaulted)                                      \
    F(relief::PageType, kind, "kind", RequiredText<&relief::pageTypeFromText>)                     \
    F(std::int64_t, code, "code", RequiredVia<JsonStringToInt>)                                    \
    F(std::optional<relief::Page>, page, "page", Optional)                                         \
    F(std::vector<relief::Page>, pages, "pages", Required)                                         \
    F(bool, seen, "", Local)                                                                       \
    F(std::int64_t, cachedRank, "", LocalUncompared)

class Sample {
public:
    KELU_JSON_RECORD(Sample, KELU_SAMPLE_FIELDS)
};

// Takes the same list as the class, so declarations and definitions can't drift apart.
KELU_JSON_RECORD_DEFINITIONS(Sample, KELU_SAMPLE_FIELDS)

void PrintTo(const Sample& value, std::ostream* out) {
    *out << value.toJson().dump();
}

} // namespace kelu::test

// Stands at global scope because a std::hash specialisation can't be declared from inside
// kelu::test.
KELU_RECORD_HASH(kelu::test::Sample)

namespace {

using kelu::relief::Page;
using kelu::relief::PageType;
using kelu::test::Sample;
using nlohmann::json;
using nlohmann::ordered_json;

// Keys stand in field list order and code is text, the form the writer produces, so this string
// can also serve as the expected output.
constexpr const char* kComplete = R"({"id": 1, "title": "t", "note": "n", "counts": [1, 2],
    "kind": "Infographic", "code": "42", "page": {"type": "Assessment", "id": 3},
    "pages": [{"type": "Prescription", "id": 4}]})";

Sample complete() {
    return Sample::fromJson(json::parse(kComplete));
}

TEST(DeclaredRecord, ReadsEveryKindOfField) {
    const Sample read = complete();
    EXPECT_EQ(read.id(), 1);
    EXPECT_EQ(read.title(), "t");
    EXPECT_EQ(read.note(), "n");
    EXPECT_EQ(read.counts(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(read.kind(), PageType::infographic);
    EXPECT_EQ(read.code(), 42);
    EXPECT_EQ(read.page(), Page({.type = PageType::assessment, .id = 3}));
    EXPECT_EQ(read.pages(), std::vector<Page>{Page({.type = PageType::prescription, .id = 4})});
    // Local fields start from their type's empty value, here false and 0.
    EXPECT_FALSE(read.seen());
    EXPECT_EQ(read.cachedRank(), 0);
}

TEST(DeclaredRecord, WritesWireFieldsInListOrderAndNoLocalOnes) {
    // Both local fields get values other than their defaults, so a writer that let them through
    // would change the text. ordered_json keeps the keys as written where plain json sorts them,
    // which makes the comparison cover order too.
    const Sample marked = complete().copyWith({.seen = true, .cachedRank = 5});
    // The converter writes the code back as text.
    EXPECT_EQ(marked.toJson().dump(), ordered_json::parse(kComplete).dump());

    // Absent fields come back written out: title as an empty string, note and page as null, counts
    // as an empty list. The number 7 is accepted for code and returns as the text "7".
    const Sample empty =
        Sample::fromJson(json::parse(R"({"id": 2, "kind": "Assessment", "code": 7, "pages": []})"));
    EXPECT_EQ(empty.toJson().dump(), ordered_json::parse(R"({"id": 2, "title": "", "note": null,
        "counts": [], "kind": "Assessment", "code": "7", "page": null, "pages": []})")
                                         .dump());
}

TEST(DeclaredRecord, LocalFieldsAreNotReadEvenWhenSent) {
    json value = json::parse(kComplete);
    value["seen"] = true;
    value["cachedRank"] = 9;
    // The local rows have an empty key, so a reader that looked them up by it would find this
    // member.
    value[""] = 1;
    const Sample read = Sample::fromJson(value);
    EXPECT_FALSE(read.seen());
    EXPECT_EQ(read.cachedRank(), 0);
}

struct FieldChange {
    const char* name;
    Sample::Changes changes;
    // A flag for the expected outcome, unrelated to the record's own counts field.
    bool counts; // whether the change makes the record differ
};

void PrintTo(const FieldChange& row, std::ostream* out) {
    *out << row.name;
}

class DeclaredRecordEquality : public testing::TestWithParam<FieldChange> {};

// Every field but the uncompared one takes part in == and in the hash.
TEST_P(DeclaredRecordEquality, ChangingOneField) {
    const FieldChange& row = GetParam();
    const Sample original = complete();
    const Sample changed = original.copyWith(row.changes);
    const std::hash<Sample> hash;
    if (row.counts) {
        EXPECT_NE(changed, original);
        // Unequal records may share a hash in general; this holds for the particular values in the
        // table.
        EXPECT_NE(hash(changed), hash(original));
    } else {
        EXPECT_EQ(changed, original);
        EXPECT_EQ(hash(changed), hash(original));
    }
    // An empty change set keeps the current values, including the one just changed.
    EXPECT_EQ(changed.copyWith({}), changed);
}

// The note_cleared and page rows pass an explicit empty optional, which clears the field; leaving
// the member out of the change set would keep the old value. Each row must differ from the
// complete record, as code does with 43 against 42, or its expectation fails. Row names become
// part of the test names, so they must be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachField, DeclaredRecordEquality,
    testing::Values(FieldChange{"id", {.id = 2}, true}, FieldChange{"title", {.title = "u"}, true},
                    FieldChange{"note", {.note = "m"}, true},
                    FieldChange{"note_cleared", {.note = std::optional<std::string>{}}, true},
                    FieldChange{"counts", {.counts = std::vector<std::int64_t>{1}}, true},
                    FieldChange{"kind", {.kind = PageType::assessment}, true},
                    FieldChange{"code", {.code = 43}, true},
                    FieldChange{"page", {.page = std::optional<Page>{}}, true},
                    FieldChange{"pages", {.pages = std::vector<Page>{}}, true},
                    FieldChange{"seen", {.seen = true}, true},
                    FieldChange{"cached_rank", {.cachedRank = 5}, false}),
    [](const testing::TestParamInfo<FieldChange>& info) { return std::string(info.param.name); });

// One JSON text that must be refused, with the exact message expected for it.
struct Rejection {
    const char* name;
    const char* wire;
    const char* message;
};

void PrintTo(const Rejection& row, std::ostream* out) {
    *out << row.name;
}

class DeclaredRecordRejection : public testing::TestWithParam<Rejection> {};

TEST_P(DeclaredRecordRejection, NamesTheMemberAndTheFault) {
    const Rejection& row = GetParam();
    try {
        (void)Sample::fromJson(json::parse(row.wire));
        // Reached when the reader throws nothing. An exception of another type isn't caught here
        // and fails the test through the framework.
        FAIL() << "accepted " << row.wire;
    } catch (const kelu::InvalidRecordError& error) {
        EXPECT_STREQ(error.what(), row.message);
    }
}

// A message starts with the path to the broken value, as in page.type or counts[1] with indexes
// from zero; a fault in the root has no path. Since reading stops at the first fault, each row
// supplies valid values for the required fields listed before the one it breaks: a fault in code
// needs a good id and kind. Defaulted and optional fields may be absent, but a wrong type in them
// is still refused. An absent member reads "missing", an explicit null "got null". Text values are
// case-sensitive: "Infographic" is known, "infographic" is not.
INSTANTIATE_TEST_SUITE_P(
    Rules, DeclaredRecordRejection,
    testing::Values(
        Rejection{"not_an_object", "[]", "expected object, got array"},
        // Members are read in list order: the first broken one is reported.
        Rejection{"first_broken_member_wins", R"({"title": 1, "kind": 2})",
                  "id: expected integer, missing"},
        Rejection{"defaulted_of_another_type", R"({"id": 1, "title": 1})",
                  "title: expected string, got integer"},
        Rejection{"optional_of_another_type", R"({"id": 1, "note": false})",
                  "note: expected string, got boolean"},
        Rejection{"list_element", R"({"id": 1, "counts": [1, "2"]})",
                  "counts[1]: expected integer, got string"},
        Rejection{"text_missing", R"({"id": 1})", "kind: expected string, missing"},
        Rejection{"text_unknown", R"({"id": 1, "kind": "infographic"})", "kind: unknown value"},
        Rejection{"converter_missing", R"({"id": 1, "kind": "Assessment"})",
                  "code: expected integer or decimal text, missing"},
        Rejection{"converter_refuses", R"({"id": 1, "kind": "Assessment", "code": true})",
                  "code: expected integer or decimal text, got boolean"},
        Rejection{"optional_record_broken",
                  R"({"id": 1, "kind": "Assessment", "code": 1, "page": {"id": 1}})",
                  "page.type: expected string, missing"},
        Rejection{"required_list_null",
                  R"({"id": 1, "kind": "Assessment", "code": 1, "pages": null})",
                  "pages: expected array, got null"},
        Rejection{"record_in_list_broken",
                  R"({"id": 1, "kind": "Assessment", "code": 1, "pages": [{"type": "Assessment",
                      "id": 1}, 5]})",
                  "pages[1]: expected object, got integer"}),
    [](const testing::TestParamInfo<Rejection>& info) { return std::string(info.param.name); });

} // namespace
