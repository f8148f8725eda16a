// The dashboard's tiles as a list model: what a tile shows for the host's items, and a new
// launch message changing only the rows that differ.
#include "kelu_components/features/dashboard/HealthDashboardViewModel.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelu;

namespace {

// Runs the view model on a real ModuleContext without any page. The members' order matters: the
// context is built on the messenger and platform, and the view model holds a pointer to the
// context, so they are declared in that order and destroyed in reverse.
class DashboardView : public ::testing::Test {
protected:
    void launch(const QStringList& items) {
        ModuleKeysUpdate update;
        update.dashboardItems = items;
        // Goes through the keys' notifier, so the view model learns of the items from the shared
        // state and is never handed them directly.
        context.container().notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }
    // Each tile as "item|title|icon".
    QStringList tiles() {
        QStringList out;
        auto* model = vm.tiles();
        const auto roles = model->roleNames();
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex at = model->index(i);
            // roleNames maps role numbers to names, so key() looks the number up by name and the
            // test needs no role constants.
            out << QStringList{model->data(at, roles.key("item")).toString(),
                               model->data(at, roles.key("title")).toString(),
                               model->data(at, roles.key("icon")).toString()}
                       .join('|');
        }
        return out;
    }

    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    HealthDashboardViewModel vm{{.context = &context}};
};

TEST_F(DashboardView, TilesFollowTheLaunchKeysAndOnlyChangedRowsAreTold) {
    launch({"health-score"});
    vm.start();
    ASSERT_EQ(tiles().size(), 1);
    EXPECT_TRUE(tiles()[0].startsWith("health-score|")) << tiles()[0].toStdString();
    // The icon as a packaged asset's URL.
    EXPECT_TRUE(tiles()[0].contains("|qrc:/kelu/assets/")) << tiles()[0].toStdString();

    // The spies are attached after the first launch, so they count signals of the second one
    // alone.
    QSignalSpy inserted(vm.tiles(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(vm.tiles(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(vm.tiles(), &QAbstractItemModel::modelReset);
    launch({"assessments", "health-score"});
    ASSERT_EQ(tiles().size(), 2);
    EXPECT_TRUE(tiles()[0].startsWith("assessments|"));
    EXPECT_TRUE(tiles()[1].startsWith("health-score|"));
    // The new row goes in above the existing one, which moves from row 0 to row 1 without being
    // removed or the model being reset.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

} // namespace
