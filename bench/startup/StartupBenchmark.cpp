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
#include <fstream>
#include <string>
#include <vector>

namespace {

// The program starts itself again as a child process for each sample. In the parent, measure()
// runs one child and times it from just before the start until its "frame" line is read, so
// process creation and library loading count. In the child, runChild() shows a window and reports
// on stdout: "frame" with the peak memory in KiB, then in module mode "relaunch" with
// milliseconds. main() picks the role from the arguments, and as parent reduces the samples to
// medians.
constexpr int kRuns = 7;

// The process's peak resident set so far, in KiB (VmHWM).
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // From a line such as "VmHWM:   20480 kB", substr(6) drops the label, and stol skips the
    // blanks and stops before the unit, giving 20480.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

int runChild(int argc, char** argv, const QString& mode) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    QQmlEngine engine;
    // Locals are destroyed in reverse order, so the module and the rectangle go before the engine
    // and the window they use.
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
        // This sets only the visual parent; the unique_ptr still owns the item.
        rect->setParentItem(window.contentItem());
        rect->setSize(window.size());
    }
    // With app as the context object, the lambda runs on the GUI thread even if a render thread
    // emits the signal, so the flags need no lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrame) {
            firstFrame = false;
            std::printf("frame %ld\n", peakResidentKiB());
            // Stdout is a pipe here and is buffered in blocks; without the flush the parent would
            // see the line, and stop its clock, only when the child exits.
            std::fflush(stdout);
            if (!module) {
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
                return;
            }
            QTimer::singleShot(200, &app, [&] {
                // Started inside the timer callback, so the 200 ms pause is not part of the
                // measured time.
                relaunch.start();
                relaunching = true;
                module->sendLaunchMessage(
                    QStringLiteral(R"({"startingPage":"movement-health-dashboard"})"));
            });
            return;
        }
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
    // Upper limit for a child whose expected frame never comes; it then quits without printing the
    // missing line.
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

struct Sample {
    double firstFrameMs = 0;
    double peakMiB = 0;
    // Stays -1 when no "relaunch" line came, as in empty mode; main() leaves such values out of
    // the median.
    double relaunchMs = -1;
};

Sample measure(const QString& self, const QString& mode) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), mode});
    Sample sample;
    QByteArray pending;
    // Output can still be unread after the child has exited, so the loop ends only when both are
    // done.
    while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
        // Returns as soon as data arrives; the 100 ms only limits a silent wait and does not round
        // the frame time.
        child.waitForReadyRead(100);
        pending += child.readAllStandardOutput();
        qsizetype nl;
        // A read may end in the middle of a line; the rest stays in pending until its newline
        // arrives.
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            if (line.startsWith("frame ")) {
                sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
                // KiB to MiB: "frame 51200" gives 50.
                sample.peakMiB = line.mid(6).toDouble() / 1024;
            } else if (line.startsWith("relaunch "))
                sample.relaunchMs = line.mid(9).toDouble();
        }
        if (child.state() == QProcess::NotRunning && !child.bytesAvailable())
            break;
    }
    child.waitForFinished();
    return sample;
}

// Sorts its own copy. Seven values give index 3, the true middle; an even count gives the upper of
// the two middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Checked before the QCoreApplication below is made, because runChild() creates its own
    // application object and a process may hold only one.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--child")
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> moduleMs, emptyMs, relaunchMs, moduleMiB, emptyMiB;
    for (int i = 0; i < kRuns; ++i) {
        // Interleaved, so both see the same machine load.
        const Sample m = measure(self, QStringLiteral("module"));
        const Sample e = measure(self, QStringLiteral("empty"));
        moduleMs.push_back(m.firstFrameMs);
        emptyMs.push_back(e.firstFrameMs);
        moduleMiB.push_back(m.peakMiB);
        emptyMiB.push_back(e.peakMiB);
        if (m.relaunchMs >= 0)
            relaunchMs.push_back(m.relaunchMs);
    }
    const double module = median(moduleMs), empty = median(emptyMs);
    const double moduleMem = median(moduleMiB), emptyMem = median(emptyMiB);
    QTextStream out(stdout);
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
