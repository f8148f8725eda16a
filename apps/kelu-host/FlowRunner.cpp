#include "FlowRunner.h"

#include "ItemFinder.h"
#include "kelu/KeluModule.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <optional>
#include <stdexcept>

namespace kelu::host {

namespace {
QString quoted(const QString& text) {
    return u'"' + text + u'"';
}
} // namespace

FlowRunner::FlowRunner(KeluModule& module, QQuickWindow& window, QList<FlowStep> steps,
                       QTextStream& out, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_window(window)
    , m_steps(std::move(steps))
    , m_out(out) {
    m_poll.setInterval(20);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        const bool done = m_waitDone();
        if (done || m_waited.elapsed() >= m_waitMs) {
            m_poll.stop();
            auto then = std::move(m_waitThen);
            then(done);
        }
    });
    connect(&m_module, &KeluModule::usageReportReceived, this, [this](const QString& json) {
        m_lastReport = json;
        m_reportArrived = true;
    });
}

QList<FlowStep> FlowRunner::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::invalid_argument(("cannot read flow file " + path).toStdString());
    QList<FlowStep> steps;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines)
        if (auto step = FlowStep::parse(line))
            steps.push_back(*step);
    return steps;
}

void FlowRunner::start() {
    QTimer::singleShot(0, this, [this] { next(); });
}

void FlowRunner::next() {
    if (m_index >= m_steps.size()) {
        emit finished(0);
        return;
    }
    run(m_steps[m_index++]);
}

void FlowRunner::succeed(const QString& line) {
    m_out << line << Qt::endl;
    QTimer::singleShot(0, this, [this] { next(); });
}

void FlowRunner::fail(const QString& line) {
    m_out << line << Qt::endl;
    emit finished(1);
}

void FlowRunner::waitFor(int ms, std::function<bool()> done, std::function<void(bool)> onDone) {
    if (done()) {
        onDone(true);
        return;
    }
    m_waitDone = std::move(done);
    m_waitThen = std::move(onDone);
    m_waitMs = ms;
    m_waited.start();
    m_poll.start();
}

void FlowRunner::run(const FlowStep& step) {
    QQuickItem* scene = m_window.contentItem();
    switch (step.kind) {
    case FlowStep::Kind::Launch:
        if (!m_module.isOpen())
            m_module.open(&m_window);
        m_module.sendLaunchMessage(step.text, [this](const KeluReply& reply) {
            if (reply.ok)
                succeed(QStringLiteral("getResult ok"));
            else
                fail(QStringLiteral("getResult error ") + reply.errorMessage);
        });
        return;
    case FlowStep::Kind::Routes: {
        const QJsonArray names =
            QJsonArray::fromStringList(ItemFinder::routeNames(m_module.rootItem()));
        succeed(QStringLiteral("routes ") +
                QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
        return;
    }
    case FlowStep::Kind::Tap: {
        const QString text = step.text;
        // Pages may still be sliding in, and a tap on a moving page is lost: wait until the
        // text shows and stands still.
        auto lastPosition = std::make_shared<std::optional<QPointF>>();
        waitFor(
            3000,
            [scene, text, lastPosition] {
                QQuickItem* item = ItemFinder::findByText(scene, text);
                if (!item) {
                    lastPosition->reset();
                    return false;
                }
                const QPointF position = item->mapToScene(QPointF(0, 0));
                const bool still = *lastPosition == position && ItemFinder::isSettled(item);
                *lastPosition = position;
                return still;
            },
            [this, scene, text](bool found) {
                if (found && ItemFinder::tap(ItemFinder::findByText(scene, text)))
                    succeed(QStringLiteral("tap ok ") + quoted(text));
                else
                    fail(QStringLiteral("tap error no visible, enabled item shows ") +
                         quoted(text));
            });
        return;
    }
    case FlowStep::Kind::TapObject: {
        const QString name = step.text;
        const auto shown = [scene, name] { return ItemFinder::findShownByObjectName(scene, name); };
        // As with tap: a tap during a page transition is dropped.
        waitFor(
            3000,
            [shown] {
                QQuickItem* item = shown();
                return item && ItemFinder::isSettled(item);
            },
            [this, shown, name](bool found) {
                if (found && ItemFinder::tap(shown()))
                    succeed(QStringLiteral("tap-object ok ") + name);
                else
                    fail(QStringLiteral("tap-object error no shown item is named ") + name);
            });
        return;
    }
    case FlowStep::Kind::WaitText: {
        const QString text = step.text;
        waitFor(
            step.ms, [scene, text] { return ItemFinder::findByText(scene, text) != nullptr; },
            [this, text](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-text ok ") + quoted(text));
                else
                    fail(QStringLiteral("wait-text error timed out waiting for ") + quoted(text));
            });
        return;
    }
    case FlowStep::Kind::WaitObject: {
        const QString name = step.text;
        waitFor(
            step.ms,
            [scene, name] { return ItemFinder::findShownByObjectName(scene, name) != nullptr; },
            [this, name](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-object ok ") + name);
                else
                    fail(QStringLiteral("wait-object error timed out waiting for ") + name);
            });
        return;
    }
    case FlowStep::Kind::WaitRoute: {
        const QString name = step.text;
        waitFor(
            step.ms,
            [this, name] {
                const QStringList names = ItemFinder::routeNames(m_module.rootItem());
                return !names.isEmpty() && names.last() == name;
            },
            [this, name](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-route ok ") + name);
                else
                    fail(QStringLiteral("wait-route error timed out waiting for ") + name);
            });
        return;
    }
    case FlowStep::Kind::Sleep:
        QTimer::singleShot(step.ms, this, [this, ms = step.ms] {
            succeed(QStringLiteral("sleep ok %1").arg(ms));
        });
        return;
    case FlowStep::Kind::Shot: {
        const QImage image = m_window.grabWindow();
        if (!image.isNull() && image.save(step.text))
            succeed(QStringLiteral("shot ok ") + step.text);
        else
            fail(QStringLiteral("shot error cannot write ") + step.text);
        return;
    }
    case FlowStep::Kind::OpenPage: {
        const QUrl page(step.text);
        QString error = QStringLiteral("this host cannot open pages");
        if (m_openPage)
            error = m_module.isOpen() ? m_openPage(page, step.properties)
                                      : QStringLiteral("the module is not open");
        if (error.isEmpty())
            succeed(QStringLiteral("open-page ok ") + step.text);
        else
            fail(QStringLiteral("open-page error ") + error);
        return;
    }
    case FlowStep::Kind::Resize:
        m_window.resize(step.size);
        // The module's view follows the window on the next turn.
        QTimer::singleShot(0, this, [this, size = step.size] {
            succeed(QStringLiteral("resize ok %1 %2").arg(size.width()).arg(size.height()));
        });
        return;
    case FlowStep::Kind::Leave:
        m_reportArrived = false;
        m_module.leave();
        waitFor(
            5000, [this] { return m_reportArrived; },
            [this](bool arrived) {
                if (arrived)
                    succeed(QStringLiteral("receiveResult ") + m_lastReport);
                else
                    fail(QStringLiteral("receiveResult error no report arrived"));
            });
        return;
    case FlowStep::Kind::Quit:
        m_out << "quit" << Qt::endl;
        emit finished(0);
        return;
    }
}

} // namespace kelu::host
