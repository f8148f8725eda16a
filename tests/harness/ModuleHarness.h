#pragma once

#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/MethodChannel.h"

#include <QPointF>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QQuickItem;

namespace kelu {
class ModuleRuntime;
class ModuleContext;
class PageRoute;
namespace state {
class Container;
}
} // namespace kelu

namespace kelu::test {

// The host's view of one launch reply.
struct LaunchReply {
    bool ok = false;
    QString errorCode;
    QString errorMessage;
};

// Boots the module in a real 390 x 844 window with a manual clock, and drives it like a person:
// finds items by objectName or visible text, taps them, advances the clock, and reads the
// navigator's route names, the counters and the usage report.
class ModuleHarness {
public:
    // The host's window: a plain QQuickWindow, or a QQuickView showing a screen of the host's
    // own, whose engine then owns the window's incubation controller (as in the sample host).
    enum class HostWindow { Plain, View };

    explicit ModuleHarness(HostWindow host = HostWindow::Plain);
    ~ModuleHarness();

    // Host -> module "getResult"; waits for the reply.
    LaunchReply launch(const QString& json);
    // Host -> module "getResult" for each text, all sent before any reply is waited for; the
    // replies in the order they came, each with the index of its message.
    std::vector<std::pair<qsizetype, LaunchReply>> launchAll(const QStringList& jsons);
    // Host -> module with any method and argument.
    LaunchReply call(const QString& method, const QVariant& argument);
    // Launches on the directory for user "u" and pushes `route`, as a tap there would; false
    // when the launch failed. For a page whose cells a test has given values.
    bool openFromDirectory(const PageRoute& route);

    QStringList routeNames() const;
    QQuickItem* findText(const QString& text) const;
    QQuickItem* findObject(const QString& objectName) const;
    // Whether an item with this objectName is shown: visible and opaque with its ancestors, its
    // centre inside the window and inside every ancestor that clips; anywhere, or under `within`.
    // What a page shows or hides by a binding is checked this way, where it shows.
    bool isShown(const QString& objectName, QQuickItem* within = nullptr) const;
    // Waits (real time, bounded) until isShown(objectName, within) is `shown`.
    bool waitShown(const QString& objectName, bool shown = true, QQuickItem* within = nullptr,
                   int timeoutMs = 5000);
    // What a person sees (ItemFinder): the texts of the top-most page, dialog or sheet.
    QStringList visibleTexts() const;
    // Waits (real time, bounded) until the text is seen with no transition running; true when
    // it was.
    bool waitForText(const QString& text, int timeoutMs = 3000);
    // Waits until the text is no longer seen, with no transition running.
    bool waitForTextGone(const QString& text, int timeoutMs = 3000);
    // Taps the first seen, enabled item showing or named `text`; false when there is none.
    bool tap(const QString& text);
    // Drags the item showing or named `text` by `delta` (press, moves, release).
    bool drag(const QString& text, QPointF delta);
    // The platform back action; false when there was nothing to close or go back from.
    bool back();
    bool tapObject(const QString& objectName);
    // Waits until nothing moves on screen (no page or state transition, no animation that ends by
    // itself, no Behavior short of its value), no page rebuild is due and all queued work is done;
    // false when that takes longer than kSettleTimeoutMs. Work that waits on the network is not
    // queued work: wait for what it shows.
    bool settle();
    static constexpr int kSettleTimeoutMs = 15000;
    // Advances the module clock, running queued work in between.
    void advance(qint64 ms);

    // The usage report sent to the host since the last call, if any (after processing events).
    std::optional<QString> takeReport();
    bool isOpen() const;

    ManualClock& clock() { return m_clock; }
    ModuleRuntime& runtime() { return *m_runtime; }
    ModuleContext& context() const;
    state::Container& container() const;
    QQuickWindow& window() { return *m_window; }
    QImage grab();

    static constexpr const char* kChannel = "com.kelu.test.test_kelu_module/result";

private:
    QTemporaryDir m_cacheDir;
    ManualClock m_clock;
    InProcessMessenger m_messenger;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ModuleRuntime> m_runtime;
    MethodChannel m_host;
    std::optional<QString> m_report;
};

} // namespace kelu::test
