#pragma once

#include "FlowStep.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <functional>

class QQuickItem;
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

    // Fills in a launch step's text (the host's ${API_BASE_URL} and ${API_KEY}) when it runs.
    void setLaunchExpander(std::function<QString(const QString&)> expand) {
        m_expand = std::move(expand);
    }

    void start();
    // Steps read as they come (standard input): lines are parsed as they complete, and the
    // flow waits for more until endOfInput(). A malformed line ends the flow with code 2 once
    // the steps before it have run.
    void feed(const QByteArray& bytes);
    void endOfInput();
    // Reads a flow file; throws std::invalid_argument on a malformed line or unreadable file.
    static QList<FlowStep> readFile(const QString& path);

signals:
    void finished(int exitCode);

private:
    void next();
    void run(const FlowStep& step);
    void succeed(const QString& line);
    void fail(const QString& line);
    // A failed step's line with what was seen on the screen then: "<line>; seen [...]", each
    // text shortened, so a failure in CI says where the flow went astray.
    void failSeen(const QString& line);
    // Prints "<verb> [...]", the texts `read` gives, once the page stands still.
    void printTexts(const QString& verb, std::function<QStringList(QQuickItem*)> read);
    // Polls `done` every 20 ms for up to `ms`; then `onDone(true)` or `onDone(false)`.
    void waitFor(int ms, std::function<bool()> done, std::function<void(bool)> onDone);
    // Waits until an item showing or named `text` is seen and stands still; then `then(item)`,
    // with null when none did in time.
    void waitUntilStill(const QString& text, std::function<void(QQuickItem*)> then);
    // Ends a launch that was answered once the pages for its keys are built and still.
    void afterLaunchSettled();
    // What steps look at: the module's root while it is open, else the host's screen.
    QQuickItem* base() const;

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
    bool m_streaming = false;
    bool m_inputEnded = false;
    bool m_waitingForInput = false;
    QString m_badLine;
    std::function<QString(const QString&)> m_expand;
    QByteArray m_pending;
};

} // namespace kelu::host
