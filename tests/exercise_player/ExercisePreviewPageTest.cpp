/*
 * Opens the preview page on exercise 1 in the running module, then changes the id on the page's
 * own view model and waits for the text that the new id must bring up. The fixture launches the
 * module and pushes the page; each row then goes back to exercise 1 before it sets its own id.
 */
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/exercise_player/ExercisePreviewViewModel.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

using kelu::ExercisePreviewViewModel;
using kelu::AsyncStatus::Value;
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;

namespace {

// The player preview page against the sandbox: which exercise it shows follows its id.
class ExercisePreviewPage : public SandboxModuleTest {
protected:
    ExercisePreviewPage()
        : SandboxModuleTest({.apiKey = "preview-key", .userId = "preview-user"}) {}

    // The base set-up comes first, then the launch; without the macro, a fatal failure inside
    // launch would not stop this function.
    void SetUp() override {
        SandboxModuleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launch());
        kelu::PageRoute route;
        route.name = QStringLiteral("exercise-player-preview");
        route.page = QUrl(QStringLiteral(
            "qrc:/qt/qml/Kelu/Features/ExercisePlayer/ExercisePlayerPreviewPage.qml"));
        route.properties = {{QStringLiteral("prescribedExerciseId"), 1}};
        push(route);
    }

    // Null until the page exists, so callers poll it.
    ExercisePreviewViewModel* viewModel() const {
        QQuickItem* page = harness->findObject(QStringLiteral("exercisePlayerPreviewPage"));
        return page ? page->findChild<ExercisePreviewViewModel*>() : nullptr;
    }
};

TEST_F(ExercisePreviewPage, AnotherIdLoadsThatExerciseOrTheErrorScreen) {
    struct Row {
        // A double holds whole numbers beyond 32 bits exactly, as the last row needs.
        double id;
        Value status;
        const char* shown;
    };
    const Row rows[] = {
        {2, kelu::AsyncStatus::Ready, "Reverse Lunge"},
        {999, kelu::AsyncStatus::Failed, "Something went wrong."},
        // Whole: cut to 32 bits, it would be exercise 2.
        {4294967298.0, kelu::AsyncStatus::Failed, "Something went wrong."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ExercisePreviewViewModel* model = nullptr;
        ASSERT_TRUE(processEventsUntil([&] { return (model = viewModel()) != nullptr; }));
        // Gives each row the same start, and makes the last check below mean that the old exercise
        // went away.
        model->setPrescribedExerciseId(1);
        ASSERT_TRUE(harness->waitForText(QStringLiteral("Bodyweight Squat"), 10000));

        model->setPrescribedExerciseId(row.id);
        ASSERT_TRUE(harness->waitForText(QString::fromUtf8(row.shown), 10000));
        EXPECT_EQ(model->status(), row.status);
        EXPECT_FALSE(harness->findText(QStringLiteral("Bodyweight Squat")));
    }
}

} // namespace
