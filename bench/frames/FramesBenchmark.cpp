// Frame times from the render loop: from the start of a frame (before its synchronisation,
// when it has one) to its swap,
// on the render thread, during a walk through every start page of the module (each shown for
// a while after its first frame) and while the exercise page plays one exercise.
// Goals: 90th percentile while playing at most 16.7 ms; no frame after a page's first over
// 50 ms; none over 700 ms. Needs a display (run under xvfb-run). `--play-seconds N` (default 20).
#include "kelu/KeluModule.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Frame durations in ms, written by the render thread, read by the GUI thread between phases.
class FrameLog {
public:
    explicit FrameLog(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::beforeFrameBegin, &window, [this] { m_start = Clock::now(); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
                QMutexLocker lock(&m_mutex);
                m_frames.push_back(ms);
            },
            Qt::DirectConnection);
    }
    std::vector<double> take() {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_frames, {});
    }

private:
    Clock::time_point m_start;
    QMutex m_mutex;
    std::vector<double> m_frames;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

struct Page {
    const char* name;
    const char* launch; // extra launch keys
};

} // namespace

int main(int argc, char** argv) {
    int playSeconds = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--play-seconds") == 0)
            playSeconds = std::max(1, std::atoi(argv[i + 1]));
    QGuiApplication app(argc, argv);

    kelu::sandbox::SandboxServer server(kelu::sandbox::SandboxServer::Options{"bench-key"});
    const QString base = QString::fromStdString(server.start());
    QTemporaryDir cache;
    kelu::KeluModule module({QStringLiteral("com.kelu.bench"), cache.path()});
    QQuickWindow window;
    window.resize(390, 844);
    FrameLog log(window);
    window.show();
    module.open(&window);
    runFor(500);
    log.take();

    const Page pages[] = {
        {"directory", ""},     {"movement-health-dashboard", ""},
        {"assessments", ""},   {"assessment", R"(,"assessmentId":101)"},
        {"prescriptions", ""}, {"workout", ""},
        {"minis", ""},         {"relief", R"(,"reliefId":4)"},
    };
    double worstAfterFirst = 0, worst = 0;
    std::string worstPage;
    // One page's frames, its first one being the page's making.
    const auto walked = [&](const char* name, const std::vector<double>& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            worst = std::max(worst, frames[i]);
            if (i > 0 && frames[i] > worstAfterFirst) {
                worstAfterFirst = frames[i];
                worstPage = name;
            }
        }
        std::printf("  %-26s %3zu frames, first %6.1f ms, p90 %5.1f ms, max after the first "
                    "%5.1f ms\n",
                    name, frames.size(), frames.empty() ? 0.0 : frames.front(),
                    percentile(frames, 0.9),
                    frames.size() > 1 ? *std::max_element(frames.begin() + 1, frames.end()) : 0.0);
    };
    for (const Page& page : pages) {
        module.sendLaunchMessage(
            QStringLiteral(R"({"apiKey":"bench-key","userId":"bench",)"
                           R"("apiBaseUrl":"%1","startingPage":"%2"%3})")
                .arg(base, QString::fromLatin1(page.name), QString::fromLatin1(page.launch)));
        runFor(2500); // fetched, shown, animations run out
        walked(page.name, log.take());
    }

    // Pages a host opens over the directory: the health score, then the exercise page.
    module.sendLaunchMessage(QStringLiteral(R"({"apiKey":"bench-key","userId":"bench",)"
                                            R"("apiBaseUrl":"%1","startingPage":"directory"})")
                                 .arg(base));
    runFor(1000);
    log.take();
    QObject* shell =
        module.rootItem() ? module.rootItem()->property("shell").value<QObject*>() : nullptr;
    QObject* navigator = shell ? shell->property("navigator").value<QObject*>() : nullptr;
    if (!navigator) {
        std::fprintf(stderr, "the module did not start\n");
        return 1;
    }
    const auto push = [navigator](const char* page) {
        QMetaObject::invokeMethod(
            navigator, "pushPage",
            Q_ARG(QUrl, QUrl(QStringLiteral("qrc:/qt/qml/Kelu/Features/") + page)),
            Q_ARG(QVariantMap, QVariantMap()));
    };
    push("HealthScore/HealthScorePage.qml");
    runFor(2500);
    walked("health score", log.take());
    push("ExercisePlayer/ExercisePlayerPreviewPage.qml");
    runFor(3000); // fetched, cached and playing
    walked("exercise (opening)", log.take());
    runFor(playSeconds * 1000);
    const std::vector<double> playing = log.take();
    for (double ms : playing) {
        worst = std::max(worst, ms);
        if (ms > worstAfterFirst) {
            worstAfterFirst = ms;
            worstPage = "exercise (playing)";
        }
    }
    module.close();
    runFor(200);

    const double p90 = percentile(playing, 0.9);
    std::printf("frames: p90 while playing %.1f ms, ratio %.2f to the goal of 16.7 ms, over %zu "
                "frames in %d s; worst after a page's first %.1f ms on %s (goal 50), worst "
                "anywhere %.1f ms (goal 700)\n",
                p90, p90 / 16.7, playing.size(), playSeconds, worstAfterFirst, worstPage.c_str(),
                worst);
    return 0;
}
