#pragma once

#include "ModuleHarness.h"
#include "kelu_components/common_widgets/navigation/PageRoute.h"
#include "kelu_components/persistence/UsageData.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelu {
class Navigator;
} // namespace kelu

namespace kelu::test {

// The module in a real window (ModuleHarness) on the in-process sandbox service: the sandbox
// starts before the harness and stops after it, so no request of the module outlives its server.
// A test launches the module itself (launch), with its own key, user, start page and any further
// launch keys; faults go to `sandbox`, the module clock is `harness->clock()`.
class SandboxModuleTest : public ::testing::Test {
public:
    struct Options {
        QString apiKey;
        QString userId;
    };

protected:
    explicit SandboxModuleTest(Options options);

    void SetUp() override;
    void TearDown() override;

    // Launches with the fixture's user, or with `userId`, on `startingPage` (none when empty) with
    // `extra` launch keys, a JSON member list such as `"reliefId":5`; a fatal failure (with the
    // module's error) when the module refuses.
    void launch(const QString& startingPage = {}, const QString& extra = {});
    void launchAs(const QString& userId, const QString& startingPage, const QString& extra = {});
    // The host's launch message on this sandbox, with its key.
    QString launchMessage(const QString& userId, const QString& startingPage,
                          const QString& extra) const;

    // Waits until the navigator's route names are `routes`.
    bool waitForRoutes(const QStringList& routes, int timeoutMs = 5000);
    // The item of that name on the shown page, dialog or sheet (hidden ones hold the same names).
    QQuickItem* shownObject(const QString& objectName) const;
    // Waits until the item stands still across two looks: grids and rows place their items a
    // frame after creating them, and a tap at the old place hits a neighbour.
    static bool isPlaced(const std::function<QQuickItem*()>& find);
    bool tapTextWhenPlaced(const QString& text);

    // Leaves the module as its exit does; the usage report sent to the host, if any.
    std::optional<QString> exitAndTakeReport();

    Navigator* navigator() const;
    void push(const PageRoute& route);
    UsageData usage() const;

    // The first object of type T held by `item` or an item under it (pages belong to the
    // navigator's view, not to the root's QObject children); null for none or a null item.
    template<class T>
    static T* findUnder(QQuickItem* item) {
        if (!item)
            return nullptr;
        for (QObject* child : item->children())
            if (auto* found = qobject_cast<T*>(child))
                return found;
        for (QQuickItem* child : item->childItems())
            if (auto* found = findUnder<T>(child))
                return found;
        return nullptr;
    }

    const Options options;
    std::unique_ptr<sandbox::SandboxServer> sandbox;
    std::unique_ptr<ModuleHarness> harness;
    // The sandbox's base URL ("http://127.0.0.1:<port>").
    QString base;
};

} // namespace kelu::test
