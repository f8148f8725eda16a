// Which step the relief flow page shows for the controller's status and response: a table over
// the records the service sends.
#include "kelu_components/features/relief/ReliefFlowViewModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace AsyncStatus = kelu::AsyncStatus;
using kelu::relief::ReliefFlowView;
using kelu::relief::ReliefFlowViewModel;
using kelu::relief::ReliefResponse;
using Phase = ReliefFlowViewModel::Phase;

namespace {

// The value is 4294967297. A double holds whole numbers exactly up to 2^53, so the page id can be
// compared without loss after its conversion.
constexpr std::int64_t kWide = (std::int64_t(1) << 32) + 1; // 1 when cut to 32 bits

struct Case {
    const char* name;
    AsyncStatus::Value status;
    // An empty optional stands for a status that comes without a response; viewOf then gets a null
    // pointer.
    std::optional<nlohmann::json> response; // the "result" member
    Phase phase;
    double pageId;
};

} // namespace

TEST(ReliefFlowView, ShowsTheStepTheServiceChose) {
    const auto page = [](const char* type, std::int64_t id) {
        return nlohmann::json{{"node_id", 31}, {"page", {{"type", type}, {"id", id}}}};
    };
    // A null node_id gives Ended, while node 31 with a null page gives Failed, so the two rows
    // keep a finished flow apart from a broken answer.
    const std::vector<Case> cases = {
        {"loading", AsyncStatus::Loading, std::nullopt, Phase::Loading, 0},
        {"failed", AsyncStatus::Failed, std::nullopt, Phase::Failed, 0},
        {"no node: the end", AsyncStatus::Ready,
         nlohmann::json{{"node_id", nullptr}, {"page", nullptr}}, Phase::Ended, 0},
        {"an assessment", AsyncStatus::Ready, page("Assessment", 501), Phase::Assessment, 501},
        {"a prescription with a wide id", AsyncStatus::Ready, page("Prescription", kWide),
         Phase::Prescription, double(kWide)},
        {"an infographic", AsyncStatus::Ready, page("Infographic", 7), Phase::Infographic, 7},
        {"a node without a page", AsyncStatus::Ready,
         nlohmann::json{{"node_id", 31}, {"page", nullptr}}, Phase::Failed, 0},
    };
    for (const Case& c : cases) {
        // Declared outside the if because viewOf takes a pointer to the parsed response, which has
        // to stay alive through the call below.
        std::optional<ReliefResponse> response;
        if (c.response)
            response = ReliefResponse::fromJson(*c.response);
        // Phase is an enum class while the view holds an int, hence the cast before the two views
        // are compared whole.
        EXPECT_EQ(ReliefFlowViewModel::viewOf(c.status, response ? &*response : nullptr),
                  ReliefFlowView({.phase = static_cast<int>(c.phase), .pageId = c.pageId}))
            << c.name;
    }
}
