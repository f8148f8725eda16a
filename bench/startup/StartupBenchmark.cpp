// Start-up cost of the module: median time from process start to the first frame of its start
// page, and the peak resident memory by then, against an empty Qt Quick window with one
// rectangle, run interleaved; and the time from a launch message that changes the start page to
// the first frame of the new page.

#include "kelu/KeluModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The program plays two roles: a parent that starts copies of itself and collects numbers, and a
// child that shows one window and prints what it measured. main picks the role from the arguments;
// the parent's measure reads the child's standard output line by line, and runChild writes the
// lines "phases", "frame" and, for the module only, "relaunch". Medians over the runs are reported
// at the end. The line prefixes and the argument order are the contract between the two roles, so
// both sides must change together.
constexpr int kRuns = 7;

// The process's peak resident set so far, in KiB (VmHWM).
long peakResidentKiB() {
    // The line looks like "VmHWM:   204800 kB": substr(6) drops the tag, and stol skips the blanks
    // and stops before the unit.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    // Without such a line the result is 0.
    return 0;
}

// Milliseconds on the monotonic clock, which the parent and the child share.
double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // For example, 12 s and 345,678,900 ns give 12345.6789 ms.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Where the time to the first frame goes, from the parent's start of the child: libraries
// loaded and the process set up, to main; the application and its window made; the module
// opened (or the empty window's rectangle made); that first frame drawn.
struct Phases {
    double spawned = 0;
    double main = 0;
    double app = 0;
    double open = 0;
    double frame = 0;
    QString text() const {
        // Prints durations, not the stored time points: spawned 1000, main 1040 and app 1090 start
        // the line with "phases 40.000 50.000".
        return QStringLiteral("phases %1 %2 %3 %4")
            .arg(main - spawned, 0, 'f', 3)
            .arg(app - main, 0, 'f', 3)
            .arg(open - app, 0, 'f', 3)
            .arg(frame - open, 0, 'f', 3);
    }
};

// Runs one child to its end. The lambdas hold references to these locals, which stay alive because
// exec() returns only after the event loop ends. The module and the rectangle are declared after
// the window and engine, so they are destroyed before them.
int runChild(int argc, char** argv, const QString& mode, Phases phases) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    // Made in both modes, though only the empty window uses it here, so its cost falls in the same
    // phase for both.
    QQmlEngine engine;
    phases.app = monotonicMs();
    std::unique_ptr<kelu::KeluModule> module;
    std::unique_ptr<QQuickItem> rect;
    bool firstFrame = true;
    bool relaunching = false;
    QElapsedTimer relaunch;

    if (mode == u"module") {
        module = std::make_unique<kelu::KeluModule>();
        module->open(&window);
    } else {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"white\" }",
                          QUrl());
        rect.reset(qobject_cast<QQuickItem*>(component.create()));
        rect->setParentItem(window.contentItem());
        rect->setSize(window.size());
    }
    phases.open = monotonicMs();
    // With app as the context object, a signal from the render thread is queued to the GUI thread,
    // so the handler may touch items and the flags without a lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrame) {
            firstFrame = false;
            phases.frame = monotonicMs();
            std::printf("%s\n", qPrintable(phases.text()));
            std::printf("frame %ld\n", peakResidentKiB());
            // Standard output to a pipe is buffered in full; without the flush the line would
            // reach the parent late and spoil its first-frame time.
            std::fflush(stdout);
            // The empty window has no start page to change, so its child ends here and prints no
            // relaunch line.
            if (!module) {
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
                return;
            }
            QTimer::singleShot(200, &app, [&] {
                // Started just before the send, so the 200 ms delay is not part of the result.
                relaunch.start();
                relaunching = true;
                module->sendLaunchMessage(
                    QStringLiteral(R"({"startingPage":"movement-health-dashboard"})"));
            });
            return;
        }
        // relaunching is set only when there is a module, so the test also keeps a null module
        // from being used. Frames still showing another identityKey pass by and the clock runs on.
        if (relaunching && module->rootItem()) {
            // The frame after the new navigator was made shows the new page.
            auto* shell = module->rootItem()->property("shell").value<QObject*>();
            if (shell &&
                shell->property("identityKey").toString() == u"key-movement-health-dashboard") {
                relaunching = false;
                std::printf("relaunch %.3f\n", relaunch.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
            }
        }
    });
    window.show();
    // Ends a child whose expected page never appears; it then prints no relaunch line.
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

struct Sample {
    double firstFrameMs = 0;
    double peakMiB = 0;
    // Stays -1 when the child printed no relaunch line.
    double relaunchMs = -1;
    std::vector<double> phases; // as Phases::text gives them
};

// Runs one child and turns its output into a Sample. The first-frame time is taken on the parent's
// clock, started before the child, so it includes process creation and the delivery of the line.
Sample measure(const QString& self, const QString& mode) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), mode, QStringLiteral("--spawned"),
                       QString::number(monotonicMs(), 'f', 3)});
    Sample sample;
    QByteArray pending;
    // Output may remain after the child has ended, so the loop also asks for unread bytes.
    while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
        child.waitForReadyRead(100);
        pending += child.readAllStandardOutput();
        qsizetype nl;
        // A read can end in the middle of a line; the tail stays in pending until its newline
        // arrives.
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            if (line.startsWith("frame ")) {
                sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
                // KiB to MiB: "frame 204800" gives 200.
                sample.peakMiB = line.mid(6).toDouble() / 1024;
            } else if (line.startsWith("phases ")) {
                for (const QByteArray& word : line.mid(7).split(' '))
                    sample.phases.push_back(word.toDouble());
            } else if (line.startsWith("relaunch "))
                sample.relaunchMs = line.mid(9).toDouble();
        }
        if (child.state() == QProcess::NotRunning && !child.bytesAvailable())
            break;
    }
    child.waitForFinished();
    return sample;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // Seven values give index 3, the true middle; an even count gives the upper of the two middle
    // ones, index 2 of four. No values give 0.
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    Phases phases;
    // Taken before any Qt object is made, so the first phase ends at the entry to main.
    phases.main = monotonicMs();
    // The four words are "--child", the mode, "--spawned" and the start time; i + 3 < argc keeps
    // the last within argv.
    for (int i = 1; i + 3 < argc; ++i)
        if (QByteArray(argv[i]) == "--child" && QByteArray(argv[i + 2]) == "--spawned") {
            phases.spawned = QByteArray(argv[i + 3]).toDouble();
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]), phases);
        }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> moduleMs, emptyMs, relaunchMs, moduleMiB, emptyMiB;
    std::vector<std::vector<double>> modulePhases(4), emptyPhases(4);
    for (int i = 0; i < kRuns; ++i) {
        // Interleaved, so both see the same machine load.
        const Sample m = measure(self, QStringLiteral("module"));
        const Sample e = measure(self, QStringLiteral("empty"));
        moduleMs.push_back(m.firstFrameMs);
        emptyMs.push_back(e.firstFrameMs);
        moduleMiB.push_back(m.peakMiB);
        emptyMiB.push_back(e.peakMiB);
        // Runs without a relaunch time are left out, since -1 would pull the median down.
        if (m.relaunchMs >= 0)
            relaunchMs.push_back(m.relaunchMs);
        // A phase counts only if both samples of the pair have it, so the two columns rest on the
        // same runs.
        for (size_t p = 0; p < 4 && p < m.phases.size() && p < e.phases.size(); ++p) {
            modulePhases[p].push_back(m.phases[p]);
            emptyPhases[p].push_back(e.phases[p]);
        }
    }
    const double module = median(moduleMs), empty = median(emptyMs);
    const double moduleMem = median(moduleMiB), emptyMem = median(emptyMiB);
    QTextStream out(stdout);
    const char* phaseNames[] = {"libraries loaded, to main", "application and window",
                                "open (module) / rectangle (empty)", "first frame drawn"};
    out << QStringLiteral("  %1 %2 %3\n")
               .arg(QStringLiteral("phase, median ms"), -36)
               .arg(QStringLiteral("module"), 8)
               .arg(QStringLiteral("empty"), 8);
    for (size_t p = 0; p < 4; ++p)
        out << QStringLiteral("  %1 %2 %3\n")
                   .arg(QString::fromLatin1(phaseNames[p]), -36)
                   .arg(median(modulePhases[p]), 8, 'f', 1)
                   .arg(median(emptyPhases[p]), 8, 'f', 1);
    // The ratios divide one median by the other, rather than taking a median of per-pair ratios:
    // 260 ms against 200 ms gives 1.30. A zero divisor prints 0.
    out << QStringLiteral(
               "startup: first frame ratio %1 (module %2 ms, empty Qt Quick window %3 ms), "
               "peak memory ratio %4 (module %5 MiB, empty %6 MiB), median of %7 interleaved "
               "pairs; goals 1.3 and 1.25\n")
               .arg(empty > 0 ? module / empty : 0, 0, 'f', 2)
               .arg(module, 0, 'f', 1)
               .arg(empty, 0, 'f', 1)
               .arg(emptyMem > 0 ? moduleMem / emptyMem : 0, 0, 'f', 2)
               .arg(moduleMem, 0, 'f', 1)
               .arg(emptyMem, 0, 'f', 1)
               .arg(kRuns);
    out << QStringLiteral(
               "startup: launch message changing the start page to its first frame %1 ms "
               "(median of %2)\n")
               .arg(median(relaunchMs), 0, 'f', 1)
               .arg(relaunchMs.size());
    return 0;
}
