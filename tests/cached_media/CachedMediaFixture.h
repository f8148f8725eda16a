#pragma once

#include "SandboxModuleTest.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kelu {
class MediaCache;
class VideoController;
} // namespace kelu

namespace kelu::test {

// The module in a real window (its own media cache folder) and the sandbox serving the sample
// media on loopback. Components are created in the module's engine, over its pages.
class CachedMediaTest : public SandboxModuleTest {
protected:
    CachedMediaTest();

    void SetUp() override;
    void TearDown() override;

    // "<sandbox>/media/<name>".
    QString mediaUrl(const QString& name) const;
    MediaCache& cache();

    // Creates `body` (a QML object, after imports of QtQuick, Controls and Kelu.Components) on
    // top of the window; null (and a test failure) when it does not compile.
    QQuickItem* show(const QString& body);
    // Destroys an item made by show() and lets deferred deletions run.
    void discard(QQuickItem* item);

    // Waits until `url` is stored in the cache.
    bool waitForCacheEntry(const QString& url, int timeoutMs = 15000);

    static VideoController* controllerOf(const QQuickItem* item);

    QQuickItem* backdrop = nullptr;

private:
    // A visual parent does not own its children: whatever a test leaves on screen goes with the
    // fixture, before the engine that made it.
    std::vector<QPointer<QQuickItem>> m_shown;
};

// Whether an area of a picture shows more than one flat colour (a drawn video frame or image).
bool hasDetail(const QImage& image, const QRect& area);

} // namespace kelu::test
