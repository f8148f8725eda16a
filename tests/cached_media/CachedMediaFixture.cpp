/*
 * Common ground of the cached-media tests: runs the sandboxed module, lays QML items over its page
 * and removes them again. show() remembers each item in m_shown through a QPointer, so a test may
 * delete one early with discard() and TearDown() handles whatever is left.
 */
#include "CachedMediaFixture.h"

#include "TestEventLoop.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_module/ModuleRuntime.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

#include <set>

namespace kelu::test {

CachedMediaTest::CachedMediaTest()
    : SandboxModuleTest({.apiKey = "media-test-key", .userId = "media-test-user"}) {}

void CachedMediaTest::SetUp() {
    SandboxModuleTest::SetUp();
    // A plain backdrop over the module's page, so pictures seen in a test are the component's.
    backdrop = show(QStringLiteral("Rectangle { width: 390; height: 844; color: \"white\" }"));
    // One below the 2000 that show() gives every item, so the backdrop hides the page but not the
    // components.
    backdrop->setZ(1999);
}

void CachedMediaTest::TearDown() {
    // Runs before the base class tears down; items already deleted are null here, and deleting
    // null does nothing.
    for (const QPointer<QQuickItem>& item : m_shown)
        delete item.data();
    m_shown.clear();
    SandboxModuleTest::TearDown();
}

QString CachedMediaTest::mediaUrl(const QString& name) const {
    return QString::fromStdString(sandbox->baseUrl()) + "/media/" + name;
}

MediaCache& CachedMediaTest::cache() {
    return harness->context().mediaCache();
}

QQuickItem* CachedMediaTest::show(const QString& body) {
    QQmlComponent component(harness->runtime().engine());
    const QString source = QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                          "import Kelu.Components\n") +
                           body;
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/cached_media_test/Item.qml")));
    QObject* object = component.create();
    auto* item = qobject_cast<QQuickItem*>(object);
    // Covers both QML errors, where `object` is null, and a root that is not a visual item, which
    // must be deleted.
    if (!item) {
        ADD_FAILURE() << component.errorString().toStdString();
        delete object;
        return nullptr;
    }
    item->setParentItem(harness->window().contentItem());
    item->setZ(2000); // over the module's own root
    m_shown.emplace_back(item);
    return item;
}

void CachedMediaTest::discard(QQuickItem* item) {
    delete item;
    // Lets deletions and other work queued by the destructor run.
    processEventsFor(20);
}

bool CachedMediaTest::waitForCacheEntry(const QString& url, int timeoutMs) {
    return processEventsUntil([&] { return cache().lookup(QUrl(url)).has_value(); }, timeoutMs);
}

VideoController* CachedMediaTest::controllerOf(const QQuickItem* item) {
    return item ? qobject_cast<VideoController*>(item->property("controller").value<QObject*>())
                : nullptr;
}

// Samples every third pixel and wants more than 8 colours: a plain white area gives 1, and an area
// outside the image gives 0.
bool hasDetail(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); y += 3)
        for (int x = box.left(); x <= box.right(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() > 8;
}

} // namespace kelu::test
