/*
 * Gives each test its own sandbox server and its own module harness, and ties the two together
 * through the launch message. SetUp starts the server and keeps its base URL. launch passes the
 * fixture's user to launchAs, which sends what launchMessage builds from that URL, the fixture's
 * key and the user. The waiting helpers keep processing events while they poll, and the navigator,
 * report and usage helpers reach into the running module through the harness, so they need SetUp
 * to have succeeded.
 */
#include "SandboxModuleTest.h"

#include "ItemFinder.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_module/ModuleRuntime.h"

#include <optional>
#include <utility>

namespace kelu::test {

SandboxModuleTest::SandboxModuleTest(Options options)
    : options(std::move(options)) {}

void SandboxModuleTest::SetUp() {
    sandbox = std::make_unique<sandbox::SandboxServer>(
        sandbox::SandboxServer::Options{.apiKey = options.apiKey.toStdString()});
    base = QString::fromStdString(sandbox->start());
    harness = std::make_unique<ModuleHarness>();
}

void SandboxModuleTest::TearDown() {
    harness.reset();
    // Lets the closed connections and deferred deletions of the module go before the server.
    processEventsFor(50);
    // None when SetUp failed before it was made (its content not found, say).
    if (sandbox)
        sandbox->stop();
}

QString SandboxModuleTest::launchMessage(const QString& userId, const QString& startingPage,
                                         const QString& extra) const {
    // The three values go in together, so a "%1" inside one is not replaced in turn. Nothing is
    // escaped for JSON: callers pass text without quotes or backslashes.
    QString members = QStringLiteral(R"("apiBaseUrl":"%1","apiKey":"%2","userId":"%3")")
                          .arg(base, options.apiKey, userId);
    if (!startingPage.isEmpty())
        members += QStringLiteral(R"(,"startingPage":"%1")").arg(startingPage);
    // A comma is put in front, so `extra` has neither braces nor a leading comma of its own.
    if (!extra.isEmpty())
        members += QLatin1Char(',') + extra;
    return QLatin1Char('{') + members + QLatin1Char('}');
}

void SandboxModuleTest::launch(const QString& startingPage, const QString& extra) {
    launchAs(options.userId, startingPage, extra);
}

void SandboxModuleTest::launchAs(const QString& userId, const QString& startingPage,
                                 const QString& extra) {
    // The reply's error only: the message carries the key.
    const LaunchReply reply = harness->launch(launchMessage(userId, startingPage, extra));
    // A fatal failure leaves only this function; a caller that must stop too wraps the launch in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(reply.ok) << "launch on \"" << startingPage.toStdString()
                          << "\" refused: " << reply.errorCode.toStdString() << " "
                          << reply.errorMessage.toStdString();
}

bool SandboxModuleTest::waitForRoutes(const QStringList& routes, int timeoutMs) {
    return processEventsUntil([&] { return harness->routeNames() == routes; }, timeoutMs);
}

QQuickItem* SandboxModuleTest::shownObject(const QString& objectName) const {
    return host::ItemFinder::findShownByObjectName(harness->window().contentItem(), objectName);
}

bool SandboxModuleTest::isPlaced(const std::function<QQuickItem*()>& find) {
    // Empty until the first look, so one look is never enough. `find` runs anew each time because
    // the item may be replaced between looks.
    std::optional<QPointF> last;
    return processEventsUntil([&] {
        QQuickItem* item = find();
        if (!item)
            return false;
        const QPointF at = item->mapToScene(QPointF(0, 0));
        const bool still = last == at;
        last = at;
        return still;
    });
}

bool SandboxModuleTest::tapTextWhenPlaced(const QString& text) {
    return isPlaced([&] { return harness->findText(text); }) && harness->tap(text);
}

std::optional<QString> SandboxModuleTest::exitAndTakeReport() {
    ModuleScope::ofEngine(harness->runtime().engine())->exitSdk();
    return harness->takeReport();
}

Navigator* SandboxModuleTest::navigator() const {
    return ModuleScope::ofEngine(harness->runtime().engine())->navigator();
}

void SandboxModuleTest::push(const PageRoute& route) {
    navigator()->push(route);
}

UsageData SandboxModuleTest::usage() const {
    return harness->container().read(usageDataManagerProvider.cell());
}

} // namespace kelu::test
