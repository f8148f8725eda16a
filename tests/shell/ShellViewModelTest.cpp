// The shell's view-model made without a QML engine: what it rebuilds the pages for, and each
// property's signal only when that property changed.
#include "kelu_module/ShellViewModel.h"
#include "BareModule.h"
#include "TestEventLoop.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/persistence/ViewSessionManager.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using namespace kelu;

namespace {

class ShellViewModelTest : public ::testing::Test {
protected:
    void launch(const char* message) { module.launch(message); }
    // Ending the session first makes a launch for an unchanged start page rebuild: the fourth step
    // below repeats the second one's message and differs by these session calls. launchApplied
    // comes last, once the message has gone through.
    void closeAndLaunch(const char* message) {
        auto& session = module.context.container().notifier(viewSessionManagerProvider.notifier());
        session.viewClosed();
        launch(message);
        session.launchApplied();
    }

    test::BareModule module;
};

TEST_F(ShellViewModelTest, RebuildsForANewStartPageOrGenerationAndSignalsOnlyWhatChanged) {
    ShellViewModel shell({.context = &module.context});
    shell.start();
    ASSERT_NE(shell.navigator(), nullptr) << "the first pages at once";
    EXPECT_EQ(shell.identityKey(), "key-directory");
    EXPECT_EQ(shell.navigator()->routeNames(), QStringList{"directory"});

    struct Step {
        const char* name;
        std::function<void()> act;
        bool rebuilt; // a new navigator
        const char* identityKey;
        const char* firstRoute;
    };
    // The steps share one shell, and each starts from what the previous one left, so their order
    // matters: the second expects no rebuild because the first already launched minis.
    const Step steps[] = {
        {"another start page", [&] { launch(R"({"startingPage":"minis"})"); }, true, "key-minis",
         "minis"},
        {"the same start page", [&] { launch(R"({"startingPage":"minis"})"); }, false, "key-minis",
         "minis"},
        {"another identifier for the same page",
         [&] { launch(R"({"startingPage":"minis","assessmentId":4})"); }, false, "key-minis",
         "minis"},
        {"the same page after the view closed",
         [&] { closeAndLaunch(R"({"startingPage":"minis"})"); }, true, "key-minis", "minis"},
        {"back to the directory", [&] { launch(R"({"startingPage":"directory"})"); }, true,
         "key-directory", "directory"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QString keyBefore = shell.identityKey();
        Navigator* before = shell.navigator();
        // Spies made anew in each step count from zero, so signals of earlier steps don't add up.
        QSignalSpy navigator(&shell, &ShellViewModel::navigatorChanged);
        QSignalSpy identityKey(&shell, &ShellViewModel::identityKeyChanged);
        step.act();
        // The rebuild may still be pending when the action returns, so the event loop runs until
        // it is done before anything is compared.
        ASSERT_TRUE(test::processEventsUntil([&] { return !shell.rebuildPending(); }));
        EXPECT_EQ(shell.navigator() != before, step.rebuilt);
        EXPECT_EQ(navigator.count(), step.rebuilt ? 1 : 0);
        EXPECT_EQ(shell.identityKey(), step.identityKey);
        // A new navigator doesn't imply a new key: after the view closed the key is still
        // key-minis, so navigatorChanged counts 1 and identityKeyChanged 0.
        EXPECT_EQ(identityKey.count(), keyBefore == step.identityKey ? 0 : 1);
        EXPECT_EQ(shell.navigator()->routeNames().value(0), step.firstRoute);
    }
}

} // namespace
