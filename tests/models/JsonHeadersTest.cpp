// The headers every record and resource includes leave the JSON parser out: simdjson.h is read
// only by the few .cpp files that parse or read JSON, so it costs a build those files alone.
// A header that pulls it in again stops this file from compiling.

#include "kelu_api/ApiEnvelope.h"
#include "kelu_api/ApiResult.h"
#include "kelu_api/JsonDocument.h"
#include "kelu_api/JsonElement.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/models/JsonAccess.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/Record.h"
#include "kelu_api/models/RecordCodec.h"
#include "kelu_api/models/RecordJson.h"
#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#ifdef SIMDJSON_H
#error "simdjson.h is included through a header; keep it to the .cpp files that parse or read JSON"
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The handle is all a caller holds: elements read through it, in a list's order, with a
// failure of a nested read leaving the walk.
TEST(JsonElementHandle, WalksAndStopsOnAThrowingCallback) {
    const std::optional<kelu::JsonDocument> document =
        kelu::JsonDocument::parse(R"({"a":[1,2,3],"b":{"x":true,"y":"z"}})");
    ASSERT_TRUE(document);
    const kelu::JsonElement root = document->root();

    std::vector<std::string> keys;
    root.forEachMember(
        [&keys](std::string_view key, const kelu::JsonElement&) { keys.emplace_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));

    std::vector<std::int64_t> seen;
    EXPECT_THROW(root.find("a")->forEachElement([&seen](const kelu::JsonElement& element) {
        seen.push_back(*element.exactInt());
        if (seen.size() == 2)
            throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2}));

    // A copy of an element reads the same value as the one it was taken from.
    const kelu::JsonElement inner = *root.find("b");
    const kelu::JsonElement copy = inner;
    EXPECT_EQ(copy.find("y")->string(), "z");
    EXPECT_TRUE(copy.find("x")->boolean());
}

} // namespace
