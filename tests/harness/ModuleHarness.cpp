#include "ModuleHarness.h"

#include "ItemFinder.h"
#include "TestEventLoop.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_module/ModuleRuntime.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace kelu::test {

using host::ItemFinder;

ModuleHarness::ModuleHarness(HostWindow host)
    : m_host(QString::fromLatin1(kChannel), m_messenger.hostEnd()) {
    if (host == HostWindow::View) {
        auto view = std::make_unique<QQuickView>();
        QQmlComponent screen(view->engine());
        screen.setData("import QtQuick\nRectangle { color: \"white\" }", QUrl());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setContent(QUrl(), &screen, screen.create());
        m_window = std::move(view);
    } else {
        m_window = std::make_unique<QQuickWindow>();
    }
    m_window->resize(390, 844);
    m_window->show();
    m_runtime = std::make_unique<ModuleRuntime>(
        m_messenger.moduleEnd(),
        ModuleContextOptions{QString::fromLatin1(kChannel), m_cacheDir.path(), &m_clock});
    m_host.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<QVariant> {
        if (call.method == QStringLiteral("receiveResult"))
            m_report = call.arguments.toString();
        co_return QVariant();
    });
    m_runtime->open(m_window.get());
    settle();
}

ModuleHarness::~ModuleHarness() {
    // A page that could not be shown fails the test that opened it (one that expects it takes
    // the failures first).
    if (auto* scope = ModuleScope::ofEngine(m_runtime->engine())) {
        const QStringList failures = scope->takePageFailures();
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u"; ").toStdString();
    }
    m_host.setMethodCallHandler({});
    m_runtime.reset();
}

bool ModuleHarness::openFromDirectory(const PageRoute& route) {
    if (!launch(QStringLiteral(R"({"startingPage":"directory","userId":"u"})")).ok)
        return false;
    ModuleScope::ofEngine(m_runtime->engine())->navigator()->push(route);
    return true;
}

LaunchReply ModuleHarness::launch(const QString& json) {
    return call(QStringLiteral("getResult"), json);
}

namespace {
LaunchReply replyOf(MethodResult& result) {
    LaunchReply r;
    try {
        result.value();
        r.ok = true;
    } catch (const PlatformException& e) {
        r.errorCode = e.code();
        r.errorMessage = e.message().value_or(QString());
    } catch (const std::exception& e) {
        r.errorMessage = QString::fromUtf8(e.what());
    }
    return r;
}
} // namespace

std::vector<std::pair<qsizetype, LaunchReply>> ModuleHarness::launchAll(const QStringList& jsons) {
    auto replies = std::make_shared<std::vector<std::pair<qsizetype, LaunchReply>>>();
    for (qsizetype i = 0; i < jsons.size(); ++i)
        m_host.invokeMethod(
            QStringLiteral("getResult"), jsons[i],
            [replies, i](MethodResult result) { replies->emplace_back(i, replyOf(result)); });
    processEventsUntil([&] { return replies->size() == size_t(jsons.size()); });
    settle();
    return *replies;
}

LaunchReply ModuleHarness::call(const QString& method, const QVariant& argument) {
    std::optional<LaunchReply> reply;
    m_host.invokeMethod(method, argument,
                        [&reply](MethodResult result) { reply = replyOf(result); });
    processEventsUntil([&] { return reply.has_value(); });
    settle();
    return reply.value_or(LaunchReply{false, QStringLiteral("timeout"), QString()});
}

QStringList ModuleHarness::routeNames() const {
    return ItemFinder::routeNames(m_runtime->rootItem());
}

QQuickItem* ModuleHarness::findText(const QString& text) const {
    return ItemFinder::findByText(m_window->contentItem(), text);
}

QQuickItem* ModuleHarness::findObject(const QString& objectName) const {
    return ItemFinder::findByObjectName(m_window->contentItem(), objectName);
}

bool ModuleHarness::isShown(const QString& objectName, QQuickItem* within) const {
    return ItemFinder::findShownByObjectName(within ? within : m_window->contentItem(),
                                             objectName) != nullptr;
}

bool ModuleHarness::waitShown(const QString& objectName, bool shown, QQuickItem* within,
                              int timeoutMs) {
    return processEventsUntil([&] { return isShown(objectName, within) == shown; }, timeoutMs);
}

QStringList ModuleHarness::visibleTexts() const {
    return ItemFinder::visibleTexts(m_window->contentItem());
}

bool ModuleHarness::waitForText(const QString& text, int timeoutMs) {
    return processEventsUntil(
        [&] {
            return ItemFinder::isSettledLayer(m_window->contentItem()) && findText(text) != nullptr;
        },
        timeoutMs);
}

bool ModuleHarness::waitForTextGone(const QString& text, int timeoutMs) {
    return processEventsUntil(
        [&] {
            return ItemFinder::isSettledLayer(m_window->contentItem()) && findText(text) == nullptr;
        },
        timeoutMs);
}

bool ModuleHarness::tap(const QString& text) {
    // A tap while a page transition runs is dropped.
    if (!waitForText(text))
        return false;
    const bool tapped = ItemFinder::tap(findText(text));
    settle();
    return tapped;
}

bool ModuleHarness::drag(const QString& text, QPointF delta) {
    if (!waitForText(text))
        return false;
    const bool dragged = ItemFinder::drag(findText(text), delta);
    settle();
    return dragged;
}

bool ModuleHarness::back() {
    const bool done = m_runtime->back();
    settle();
    return done;
}

bool ModuleHarness::tapObject(const QString& objectName) {
    processEventsUntil([&] { return ItemFinder::isSettled(findObject(objectName)); }, 3000);
    const bool tapped = ItemFinder::tap(findObject(objectName));
    settle();
    return tapped;
}

namespace {
// What a Behavior's property showed when last looked at, so that one whose value was set past it
// (a layout or C++ writing the property directly) and no longer changes does not count as moving.
using BehaviorValues = QHash<const QObject*, QVariant>;

QString describe(const QObject* object) {
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QStringLiteral(" \"") + object->objectName() + QLatin1Char('"');
    if (const QObject* owner = object->parent())
        text += QStringLiteral(" of ") + QString::fromLatin1(owner->metaObject()->className());
    return text;
}

// The first thing on screen that still moves, or an empty text: a stack view's transition (it runs
// on animators and says so through "busy"), another transition, a popup opening or closing, a
// started animation that ends by itself, or a Behavior whose property is short of the value it
// animates to and still changed since it was last looked at.
QString firstMoving(const QObject* object, BehaviorValues& behaviors) {
    if (object->inherits("QQuickStackView") && object->property("busy").toBool())
        return describe(object);
    // A stack view's own transitions may stay "running" after an immediate operation cut them
    // short; its "busy" is the truth for them.
    if (object->inherits("QQuickTransition") && object->property("running").toBool() &&
        !(object->parent() && object->parent()->inherits("QQuickStackView")))
        return describe(object);
    // A popup is opened once its enter transition has ended and stays visible until its exit
    // transition has.
    if (object->inherits("QQuickPopup") &&
        object->property("visible").toBool() != object->property("opened").toBool())
        return describe(object);
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool() &&
        object->property("loops").toInt() != -1) // Animation.Infinite never ends
        return describe(object);
    if (object->inherits("QQuickBehavior") && object->property("enabled").toBool()) {
        const QVariant target = object->property("targetValue");
        const auto property = object->property("targetProperty").value<QQmlProperty>();
        if (target.isValid() && property.isValid()) {
            const QVariant now = property.read();
            const auto last = behaviors.constFind(object);
            const bool changed = last == behaviors.cend() || *last != now;
            behaviors.insert(object, now);
            if (now != target && changed)
                return describe(object) + QStringLiteral(" on ") + property.name();
        }
    }
    // Items through their child items (a delegate's owner is not its visual parent), everything
    // else (behaviors, animations, transitions, popups) through its owner.
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
        for (const QQuickItem* child : item->childItems())
            if (QString moving = firstMoving(child, behaviors); !moving.isEmpty())
                return moving;
    }
    for (const QObject* child : object->children())
        if (!qobject_cast<const QQuickItem*>(child))
            if (QString moving = firstMoving(child, behaviors); !moving.isEmpty())
                return moving;
    return {};
}
} // namespace

bool ModuleHarness::settle() {
    // Quiet twice in a row: no page rebuild is due, nothing moves, and an event posted now
    // arrives, so everything posted before it (and what that posted in turn) has been handled.
    QDeadlineTimer deadline(kSettleTimeoutMs);
    BehaviorValues behaviors;
    QString busy;
    for (int quietRounds = 0; quietRounds < 2;) {
        auto delivered = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            m_window.get(), [delivered] { *delivered = true; }, Qt::QueuedConnection);
        if (!processEventsUntil([&] { return *delivered; }, int(deadline.remainingTime()))) {
            if (busy.isEmpty())
                busy = QStringLiteral("the event queue");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QObject* root = m_runtime ? m_runtime->rootItem() : nullptr;
        QObject* shell = root ? root->property("shell").value<QObject*>() : nullptr;
        busy = shell && shell->property("rebuildPending").toBool()
                   ? QStringLiteral("a page rebuild")
                   : firstMoving(m_window->contentItem(), behaviors);
        if (busy.isEmpty()) {
            ++quietRounds;
            continue;
        }
        if (deadline.hasExpired())
            break;
        quietRounds = 0;
        // Until the next animation frame (a moving Behavior has a new value by then).
        bool frame = false;
        const auto connection = QObject::connect(m_window.get(), &QQuickWindow::afterAnimating,
                                                 [&frame] { frame = true; });
        processEventsUntil([&] { return frame; }, 50);
        QObject::disconnect(connection);
    }
    if (!busy.isEmpty())
        ADD_FAILURE() << "the screen did not settle: " << busy.toStdString();
    return busy.isEmpty();
}

void ModuleHarness::advance(qint64 ms) {
    // In steps, so work queued by one timer (network replies, QML bindings) runs before the next.
    const qint64 target = m_clock.nowMs() + ms;
    while (m_clock.nowMs() < target) {
        const qint64 next = m_clock.nextDueMs();
        m_clock.advanceTo(next >= 0 && next < target ? next : target);
        processEventsFor(1);
    }
}

std::optional<QString> ModuleHarness::takeReport() {
    processEventsUntil([&] { return m_report.has_value(); }, 1000);
    return std::exchange(m_report, std::nullopt);
}

bool ModuleHarness::isOpen() const {
    return m_runtime->isOpen();
}

ModuleContext& ModuleHarness::context() const {
    return *m_runtime->context();
}

state::Container& ModuleHarness::container() const {
    return context().container();
}

QImage ModuleHarness::grab() {
    return m_window->grabWindow();
}

} // namespace kelu::test
