#pragma once

#include "FlowStep.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <functional>

class QQuickWindow;

namespace kelu {
class KeluModule;
}

namespace kelu::host {

// Runs a flow against the module in real time, one step after another, printing one result
// line per step; stops at the first failed step.
class FlowRunner : public QObject {
    Q_OBJECT
public:
    FlowRunner(KeluModule& module, QQuickWindow& window, QList<FlowStep> steps, QTextStream& out,
               QObject* parent = nullptr);

    // Opens any page by its QML URL, with these initial properties, on top of the module's
    // pages; returns an error text, or nothing when the page is shown. A host that sets none
    // cannot run "open-page" steps.
    using PageOpener = std::function<QString(const QUrl& page, const QVariantMap& properties)>;
    void setPageOpener(PageOpener opener) { m_openPage = std::move(opener); }

    void start();
    // Reads a flow file; throws std::invalid_argument on a malformed line or unreadable file.
    static QList<FlowStep> readFile(const QString& path);

signals:
    void finished(int exitCode);

private:
    void next();
    void run(const FlowStep& step);
    void succeed(const QString& line);
    void fail(const QString& line);
    // Polls `done` every 20 ms for up to `ms`; then `onDone(true)` or `onDone(false)`.
    void waitFor(int ms, std::function<bool()> done, std::function<void(bool)> onDone);

    KeluModule& m_module;
    QQuickWindow& m_window;
    QList<FlowStep> m_steps;
    QTextStream& m_out;
    int m_index = 0;
    QString m_lastReport;
    bool m_reportArrived = false;
    QTimer m_poll;
    QElapsedTimer m_waited;
    std::function<bool()> m_waitDone;
    std::function<void(bool)> m_waitThen;
    int m_waitMs = 0;
    PageOpener m_openPage;
};

} // namespace kelu::host
