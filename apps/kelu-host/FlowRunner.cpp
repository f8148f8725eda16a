/*
 * Runs parsed flow steps one at a time on the Qt event loop and prints a result line for each.
 * next() takes a step and hands it to run(), which acts at once or parks a condition and a
 * callback in waitFor(); the callback then ends in succeed(), which queues next(), or in fail(),
 * which emits finished(1) and queues nothing. Steps come either from a list read beforehand or
 * through feed() and endOfInput(), which append to the same queue and wake next() when it has run
 * dry. One timer and one set of wait fields serve all waits, so only one wait can be active at a
 * time.
 */
#include "FlowRunner.h"

#include "ItemFinder.h"
#include "kelu/KeluModule.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <optional>
#include <stdexcept>

namespace kelu::host {

namespace {
// A text as a flow step writes it, so each result stays on one line.
QString quoted(QString text) {
    // Backslashes must be doubled first. In the other order the backslash added before a quote
    // would itself be doubled: a"b would come out as a\\"b instead of a\"b, and takeQuoted() in
    // FlowStep.cpp would end the text too early.
    text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

// How long a tap, drag or texts waits for its item or for the page to stop moving.
constexpr int kSettleMs = 3000;
// How long a launch waits for the module's reply.
constexpr int kReplyMs = 10000;
// How much of the screen a failed step's line shows: texts longer than this are cut, and texts
// past the first few are counted instead.
constexpr qsizetype kSeenTextLength = 40;
constexpr qsizetype kSeenTexts = 20;

// Compact JSON has no line breaks of its own and escapes those inside strings, so the array fits
// on one result line.
QString compactJson(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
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
    // The condition is tested before the clock, so one that comes true just as the time runs out
    // still counts as success.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        const bool done = m_waitDone();
        if (done || m_waited.elapsed() >= m_waitMs) {
            m_poll.stop();
            // The callback is moved out before it runs because it may start the next wait, which
            // assigns m_waitThen. Called in place, the function object would be replaced while it
            // was still executing.
            auto then = std::move(m_waitThen);
            then(done);
        }
    });
    // Reports are latched here as they come, whichever step is running. The leave step clears the
    // flag before it asks for a report and then polls it.
    connect(&m_module, &KeluModule::usageReportReceived, this, [this](const UsageReport& report) {
        m_lastReport = report.json;
        m_reportArrived = true;
    });
}

QList<FlowStep> FlowRunner::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::invalid_argument(("cannot read flow file " + path).toStdString());
    // The whole file is parsed before a step runs, so a malformed line throws out of here with
    // nothing done yet. With feed(), by contrast, the steps before the bad line still run.
    QList<FlowStep> steps;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines)
        if (auto step = FlowStep::parse(line))
            steps.push_back(*step);
    return steps;
}

void FlowRunner::start() {
    // Going through the event loop means finished() cannot be emitted before start() has returned,
    // even when the list of steps is empty.
    QTimer::singleShot(0, this, [this] { next(); });
}

void FlowRunner::next() {
    // m_index is the next step to run, and finished steps stay in the list. Running past the end
    // means one of three things: more input may come, so the flow parks; a bad line ended the
    // input, so it is reported with code 2; or the flow is complete, with code 0.
    if (m_index >= m_steps.size()) {
        if (m_streaming && !m_inputEnded) {
            m_waitingForInput = true; // the next line starts the next step
            return;
        }
        if (!m_badLine.isEmpty()) {
            m_out << m_badLine << Qt::endl;
            emit finished(2);
            return;
        }
        emit finished(0);
        return;
    }
    m_waitingForInput = false;
    run(m_steps[m_index++]);
}

// Bytes may arrive cut anywhere, even inside a UTF-8 character, so they are kept raw and decoded
// only once a line is whole. If "ba" arrives first and "ck\nte" next, one back step is queued and
// "te" stays in m_pending.
void FlowRunner::feed(const QByteArray& bytes) {
    m_streaming = true;
    // Bytes that come after the end of input or after a malformed line are dropped.
    if (m_inputEnded)
        return;
    m_pending += bytes;
    qsizetype newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(newline));
        m_pending.remove(0, newline + 1);
        try {
            if (auto step = FlowStep::parse(line))
                m_steps.push_back(*step);
        } catch (const std::invalid_argument& e) {
            // Reported after the steps before it, in order.
            m_badLine = QStringLiteral("error ") + QString::fromUtf8(e.what());
            // Ending the input here keeps next() from parking: it works through the steps already
            // queued, then finds m_badLine and finishes with code 2.
            m_inputEnded = true;
            m_pending.clear();
            break;
        }
    }
    // Only a parked flow is woken. While a step is running, its own succeed() leads to next(), and
    // a second call here would start another step on top of it. If the lines held only comments,
    // next() simply parks again.
    if (m_waitingForInput)
        next();
}

void FlowRunner::endOfInput() {
    m_streaming = true;
    // A last line without a line break is completed by adding one. This has to come before
    // m_inputEnded is set, since feed() ignores bytes after that.
    if (!m_pending.isEmpty())
        feed(QByteArrayLiteral("\n"));
    m_inputEnded = true;
    // Still parked here means that the last line added no step, or that nothing was pending. If
    // feed() just started a step, next() has cleared the flag and the step is left to finish.
    if (m_waitingForInput)
        next();
}

void FlowRunner::succeed(const QString& line) {
    // Qt::endl flushes: a driver reading the output decides its next step from this line.
    m_out << line << Qt::endl;
    // The next step is queued rather than called, so a long run of steps that finish at once does
    // not nest ever deeper, and events already posted get their turn between steps.
    QTimer::singleShot(0, this, [this] { next(); });
}

void FlowRunner::fail(const QString& line) {
    // Nothing queues next() here, so the steps left in the list are not run.
    m_out << line << Qt::endl;
    emit finished(1);
}

void FlowRunner::failSeen(const QString& line) {
    const QStringList texts = ItemFinder::visibleTexts(base());
    QJsonArray seen;
    for (qsizetype i = 0; i < texts.size() && i < kSeenTexts; ++i) {
        QString text = texts[i];
        text.replace(u'\n', u' ');
        // The three dots count towards the limit: a text of 45 characters is shown as its first 37
        // plus the dots, 40 in all.
        seen.append(text.size() > kSeenTextLength
                        ? text.left(kSeenTextLength - 3) + QStringLiteral("...")
                        : text);
    }
    // With 23 texts on screen the list holds the first 20 and then "... 3 more".
    if (texts.size() > kSeenTexts)
        seen.append(QStringLiteral("... %1 more").arg(texts.size() - kSeenTexts));
    fail(line + QStringLiteral("; seen ") + compactJson(seen));
}

void FlowRunner::printTexts(const QString& verb, std::function<QStringList(QQuickItem*)> read) {
    // base() is asked again once the wait is over instead of being captured before it, because the
    // module's root may have changed in the meantime.
    waitFor(
        kSettleMs, [this] { return ItemFinder::isSettledLayer(base()); },
        [this, verb, read = std::move(read)](bool settled) {
            if (!settled) {
                fail(verb + QStringLiteral(" error the page did not stop moving"));
                return;
            }
            succeed(verb + u' ' + compactJson(QJsonArray::fromStringList(read(base()))));
        });
}

void FlowRunner::waitFor(int ms, std::function<bool()> done, std::function<void(bool)> onDone) {
    // A condition that already holds calls onDone before waitFor() returns, so callers must have
    // their state ready before the call and do nothing after it that relies on the wait still
    // running.
    if (done()) {
        onDone(true);
        return;
    }
    m_waitDone = std::move(done);
    m_waitThen = std::move(onDone);
    // Time is checked only at the polls, so a wait lasts until the first poll at or after its
    // limit: 50 ms ends at about 60, and 0 ms still gets one more try after about 20.
    m_waitMs = ms;
    m_waited.start();
    m_poll.start();
}

QQuickItem* FlowRunner::base() const {
    // Only the module's pages, never the host's own screen under them.
    if (auto* root = qobject_cast<QQuickItem*>(m_module.rootItem()))
        return root;
    return m_window.contentItem();
}

void FlowRunner::waitUntilStill(const QString& text, std::function<void(QQuickItem*)> then) {
    // Pages may still be sliding in, and a tap on a moving page is lost: wait until the item
    // is seen and stands still.
    auto lastPosition = std::make_shared<std::optional<QPointF>>();
    // The item must be found at the same scene position by two checks in a row. The first check,
    // made at once, only records the position, so the earliest success is one poll later, about 20
    // ms.
    waitFor(
        kSettleMs,
        [this, text, lastPosition] {
            QQuickItem* item =
                ItemFinder::isSettledLayer(base()) ? ItemFinder::findByText(base(), text) : nullptr;
            if (!item) {
                // An item that vanishes and comes back starts over. Otherwise its old position
                // could match by chance on the first check after its return.
                lastPosition->reset();
                return false;
            }
            const QPointF position = item->mapToScene(QPointF(0, 0));
            // An empty optional equals no position, so a first sighting never counts as still.
            const bool still = *lastPosition == position && ItemFinder::isSettled(item);
            *lastPosition = position;
            return still;
        },
        [this, text, then = std::move(then)](bool found) {
            // The item is looked up again rather than kept from the last check, so no pointer to
            // it is held between polls. The callback must cope with null.
            then(found ? ItemFinder::findByText(base(), text) : nullptr);
        });
}

void FlowRunner::afterLaunchSettled() {
    // The reply comes before the pages for the new keys: the shell builds them at the next
    // frame. The step ends once they are built and their page has come in, so the next step sees
    // what the launch opened; a turn of the event loop first, for keys that are still on their
    // way to the shell.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This wait has its own 3000 ms, on top of the up to 10000 ms already spent on the
            // reply.
            waitFor(
                kSettleMs,
                [this] {
                    return !ItemFinder::rebuildPending(m_module.rootItem()) &&
                           ItemFinder::isSettledLayer(base());
                },
                [this](bool settled) {
                    if (settled)
                        succeed(QStringLiteral("getResult ok"));
                    else
                        failSeen(QStringLiteral("launch error the pages did not come in"));
                });
        },
        Qt::QueuedConnection);
}

// Callbacks that outlive this call copy what they need from the step. The reference points into
// m_steps, and feed() may append to that list, and so move its elements, while the step is
// waiting. Each branch must lead to a result or to finished(), or the flow would stall.
void FlowRunner::run(const FlowStep& step) {
    // Steps that go by objectName search the whole window, the host's own screen included, while
    // those that go by shown text search from base().
    QQuickItem* scene = m_window.contentItem();
    switch (step.kind) {
    case FlowStep::Kind::Launch: {
        // A later launch in the same flow reuses the open module and only sends it another
        // message.
        if (!m_module.isOpen())
            m_module.open(&m_window);
        // An error reply is the step's result (a flow may check that a launch is refused);
        // only a launch nobody answers fails.
        auto reply = std::make_shared<std::optional<KeluReply>>();
        // The reply callback shares ownership of the optional and does not touch the runner, so a
        // reply that comes after the wait gave up still has a valid place to go.
        m_module.sendLaunchMessage(m_expand ? m_expand(step.text) : step.text,
                                   [reply](const KeluReply& r) { *reply = r; });
        waitFor(
            kReplyMs, [reply] { return reply->has_value(); },
            [this, reply](bool replied) {
                // Three outcomes fail or pass differently: no reply in time and an "unhandled"
                // error both fail the flow, success goes on to wait for the pages, and any other
                // error reply is printed as the step's result and the flow continues.
                if (!replied)
                    fail(QStringLiteral("launch error no reply to getResult"));
                else if ((*reply)->ok)
                    afterLaunchSettled();
                else if ((*reply)->errorCode == u"unhandled")
                    fail(QStringLiteral("launch error no reply to getResult: ") +
                         (*reply)->errorMessage);
                else
                    succeed(QStringLiteral("getResult error ") + (*reply)->errorMessage);
            });
        return;
    }
    case FlowStep::Kind::Routes: {
        // The names are read as they are now, without waiting; a flow that needs a certain route
        // first uses wait-route.
        const QJsonArray names =
            QJsonArray::fromStringList(ItemFinder::routeNames(m_module.rootItem()));
        succeed(QStringLiteral("routes ") +
                QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
        return;
    }
    case FlowStep::Kind::Tap: {
        const QString text = step.text;
        waitUntilStill(text, [this, text](QQuickItem* item) {
            // A null item (not found or not still in time) and a tap that was refused give the
            // same error line.
            if (item && ItemFinder::tap(item))
                succeed(QStringLiteral("tap ok ") + quoted(text));
            else
                failSeen(QStringLiteral("tap error no seen, enabled item shows ") + quoted(text));
        });
        return;
    }
    case FlowStep::Kind::Drag: {
        const QString text = step.text;
        const QPointF delta(step.dx, step.dy);
        const int ms = step.ms;
        // Failure is reported at once, from a null item or a false return, while success comes
        // later through the callback.
        waitUntilStill(text, [this, text, delta, ms](QQuickItem* item) {
            // The moves come in real time, frames drawn between them; the step ends with the
            // release.
            if (!item || !ItemFinder::dragOverTime(item, delta, ms, [this, text] {
                    succeed(QStringLiteral("drag ok ") + quoted(text));
                }))
                failSeen(QStringLiteral("drag error no seen, enabled item shows ") + quoted(text));
        });
        return;
    }
    case FlowStep::Kind::Texts:
        printTexts(QStringLiteral("texts"), &ItemFinder::visibleTexts);
        return;
    case FlowStep::Kind::DisabledTexts:
        printTexts(QStringLiteral("disabled-texts"), &ItemFinder::disabledTexts);
        return;
    case FlowStep::Kind::TapTargets:
        waitFor(
            kSettleMs, [this] { return ItemFinder::isSettledLayer(base()); },
            [this](bool settled) {
                if (!settled) {
                    fail(QStringLiteral("tap-targets error the page did not stop moving"));
                    return;
                }
                // In window coordinates, as an accessibility tree gives its extents.
                QJsonArray targets;
                for (QQuickItem* item : ItemFinder::tapTargets(base())) {
                    // Position and size are rounded separately, so the right edge may be a pixel
                    // off: an item from 10.4 to 20.8 gives x 10 and width 10.
                    const QRectF r =
                        item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                    targets.append(
                        QJsonObject{{QStringLiteral("x"), qRound(r.x())},
                                    {QStringLiteral("y"), qRound(r.y())},
                                    {QStringLiteral("width"), qRound(r.width())},
                                    {QStringLiteral("height"), qRound(r.height())},
                                    {QStringLiteral("text"), ItemFinder::shownText(item)}});
                }
                // True when the layer on top is something other than the base itself.
                const bool dialog = ItemFinder::topLayer(base()) != base();
                succeed(QStringLiteral("tap-targets ") +
                        QString::fromUtf8(
                            QJsonDocument(QJsonObject{{QStringLiteral("dialog"), dialog},
                                                      {QStringLiteral("targets"), targets}})
                                .toJson(QJsonDocument::Compact)));
            });
        return;
    case FlowStep::Kind::Back:
        if (!m_module.isOpen()) {
            fail(QStringLiteral("back error the module is not open"));
            return;
        }
        // "back ok" says that the call was made, not that a page has changed; the steps that
        // follow do their own waiting.
        m_module.back();
        succeed(QStringLiteral("back ok"));
        return;
    case FlowStep::Kind::TapObject: {
        const QString name = step.text;
        // The same lookup serves the wait and the tap, so the tap acts on the item found at that
        // moment and not on one remembered from an earlier poll.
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
                    failSeen(QStringLiteral("tap-object error no shown item is named ") + name);
            });
        return;
    }
    case FlowStep::Kind::WaitText: {
        const QString text = step.text;
        // Seen once the page or dialog showing it has arrived, not while it slides in.
        waitFor(
            step.ms,
            [this, text] {
                return ItemFinder::isSettledLayer(base()) &&
                       ItemFinder::findByText(base(), text) != nullptr;
            },
            [this, text](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-text ok ") + quoted(text));
                else
                    failSeen(QStringLiteral("wait-text error timed out waiting for ") +
                             quoted(text));
            });
        return;
    }
    case FlowStep::Kind::WaitTextGone: {
        const QString text = step.text;
        // A text that was not there to begin with passes as soon as the layer is settled.
        // Requiring that keeps a page still in motion from being judged too early.
        waitFor(
            step.ms,
            [this, text] {
                return ItemFinder::isSettledLayer(base()) &&
                       ItemFinder::findByText(base(), text) == nullptr;
            },
            [this, text](bool gone) {
                if (gone)
                    succeed(QStringLiteral("wait-text-gone ok ") + quoted(text));
                else
                    failSeen(QStringLiteral("wait-text-gone error still shows ") + quoted(text));
            });
        return;
    }
    case FlowStep::Kind::WaitObject: {
        const QString name = step.text;
        // Being shown is enough here, even in the middle of a transition; tap-object waits for the
        // item to settle by itself.
        waitFor(
            step.ms,
            [scene, name] { return ItemFinder::findShownByObjectName(scene, name) != nullptr; },
            [this, name](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-object ok ") + name);
                else
                    failSeen(QStringLiteral("wait-object error timed out waiting for ") + name);
            });
        return;
    }
    case FlowStep::Kind::WaitRoute: {
        const QString name = step.text;
        waitFor(
            step.ms,
            [this, name] {
                const QStringList names = ItemFinder::routeNames(m_module.rootItem());
                // Only the last route counts: with routes a and b, waiting for b succeeds and
                // waiting for a does not. The empty check must come first, as last() needs a
                // non-empty list.
                return !names.isEmpty() && names.last() == name;
            },
            [this, name](bool found) {
                if (found)
                    succeed(QStringLiteral("wait-route ok ") + name);
                else
                    failSeen(QStringLiteral("wait-route error timed out waiting for ") + name);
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
        // QImage picks the file format from the name's suffix, so an unknown suffix fails here
        // just like a path that cannot be written.
        if (!image.isNull() && image.save(step.text))
            succeed(QStringLiteral("shot ok ") + step.text);
        else
            fail(QStringLiteral("shot error cannot write ") + step.text);
        return;
    }
    case FlowStep::Kind::OpenPage: {
        const QUrl page(step.text);
        // The error starts out as the answer for a host without a page opener. An empty text is
        // the sign of success, both here and in what the opener returns.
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
            // The line repeats the size asked for; it is not read back from the window.
            succeed(QStringLiteral("resize ok %1 %2").arg(size.width()).arg(size.height()));
        });
        return;
    case FlowStep::Kind::Leave:
        // The flag must be cleared before leave(): an earlier report would otherwise end the wait
        // at once, and clearing it afterwards could lose a report delivered during the call.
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
    // Ends the flow with code 0 whatever is still queued, including a malformed line further on
    // that has not been reported yet.
    case FlowStep::Kind::Quit:
        m_out << "quit" << Qt::endl;
        emit finished(0);
        return;
    }
}

} // namespace kelu::host
