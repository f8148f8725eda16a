// Frame times during a walk through every start page of the module (each shown for a while
// after its first frame), the health score and the exercise page opened over the directory,
// and while the exercise page plays one exercise. Needs a display (run under xvfb-run).
// `--play-seconds N` (default 20).
//
// What a frame costs: see FrameLog.h.
//
// A page's entry frame is the wall time from the call that opens it (launch message or push)
// to the swap of the first frame synchronised after that call.
//
// Goals: 90th percentile while playing at most 16.7 ms; no frame after a page's first over
// 50 ms; none over 700 ms anywhere, entry frames included.
#include "FrameLog.h"
#include "kelu/KeluModule.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kelu::bench;

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Page {
    const char* name;
    const char* launch; // extra launch keys
};

struct Worst {
    double ms = 0;
    std::string where;
    void note(double value, const std::string& phase) {
        if (value > ms) {
            ms = value;
            where = phase;
        }
    }
};

class Walk {
public:
    explicit Walk(FrameLog& log)
        : m_log(log) {}

    // Opens a page with `open`, lets it run for `ms` and reports its frames: the entry frame,
    // then every later one.
    template<typename Open>
    void page(const std::string& name, int ms, Open open) {
        m_log.take();
        const Clock::time_point openedAt = Clock::now();
        open();
        runFor(ms);
        std::vector<Frame> frames = m_log.take();
        const auto first = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) {
            return f.synced && f.syncedAt >= openedAt;
        });
        double entry = -1;
        std::vector<Frame> later;
        if (first != frames.end()) {
            entry = msBetween(openedAt, first->swappedAt);
            later.assign(first + 1, frames.end());
        }
        m_anywhere.note(entry, name + " (entry)");
        report(name, later, entry);
    }

    // Frames while the page already shown keeps running, for `ms`.
    std::vector<Frame> running(const std::string& name, int ms) {
        m_log.take();
        runFor(ms);
        std::vector<Frame> frames = m_log.take();
        report(name, frames, -1);
        return frames;
    }

    void summary(double playingP90, size_t playingFrames, int playSeconds) const {
        std::printf("frames: p90 while playing %.1f ms, ratio %.2f to the goal of 16.7 ms, over "
                    "%zu frames in %d s; worst after a page's first %.1f ms on %s (goal 50); "
                    "worst anywhere %.1f ms on %s (goal 700)\n",
                    playingP90, playingP90 / 16.7, playingFrames, playSeconds, m_afterFirst.ms,
                    m_afterFirst.where.c_str(), m_anywhere.ms, m_anywhere.where.c_str());
    }

private:
    void report(const std::string& name, const std::vector<Frame>& frames, double entry) {
        std::vector<double> total;
        const Frame* slowest = nullptr;
        for (const Frame& f : frames) {
            total.push_back(f.ms());
            m_afterFirst.note(f.ms(), name);
            m_anywhere.note(f.ms(), name);
            if (!slowest || f.ms() > slowest->ms())
                slowest = &f;
        }
        char entryText[16] = "      -";
        if (entry >= 0)
            std::snprintf(entryText, sizeof entryText, "%7.1f", entry);
        char slowestText[96] = "";
        if (slowest)
            std::snprintf(slowestText, sizeof slowestText,
                          " = gui %.1f + sync %.1f + render %.1f + rest %.1f", slowest->guiMs,
                          slowest->syncMs, slowest->drawMs,
                          slowest->renderMs - slowest->syncMs - slowest->drawMs);
        std::printf("  %-26s entry %s ms | %4zu frames p50 %5.1f p90 %5.1f max %6.1f ms%s\n",
                    name.c_str(), entryText, frames.size(), percentile(total, 0.5),
                    percentile(total, 0.9), percentile(total, 1.0), slowestText);
    }

    FrameLog& m_log;
    Worst m_afterFirst;
    Worst m_anywhere;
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
    Walk walk(log);
    // The directory is the page the module opens on.
    walk.page("directory (open)", 2500, [&] {
        window.show();
        module.open(&window);
    });

    const auto launch = [&](const char* page, const char* extra) {
        module.sendLaunchMessage(
            QStringLiteral(R"({"apiKey":"bench-key","userId":"bench",)"
                           R"("apiBaseUrl":"%1","startingPage":"%2"%3})")
                .arg(base, QString::fromLatin1(page), QString::fromLatin1(extra)));
    };
    const Page pages[] = {
        {"movement-health-dashboard", ""},
        {"assessments", ""},
        {"assessment", R"(,"assessmentId":101)"},
        {"prescriptions", ""},
        {"workout", ""},
        {"minis", ""},
        {"relief", R"(,"reliefId":4)"},
        {"directory", ""}, // again, for the pages opened over it
    };
    for (const Page& page : pages)
        walk.page(page.name, 2500, [&] { launch(page.name, page.launch); }); // fetched, shown

    // Pages a host opens over the directory: the health score, then the exercise page.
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
    walk.page("health score", 2500, [&] { push("HealthScore/HealthScorePage.qml"); });
    walk.page("exercise (opening)", 3000, // fetched, cached and playing
              [&] { push("ExercisePlayer/ExercisePlayerPreviewPage.qml"); });
    std::vector<double> playing;
    for (const Frame& f : walk.running("exercise (playing)", playSeconds * 1000))
        playing.push_back(f.ms());
    module.close();
    runFor(200);

    walk.summary(percentile(playing, 0.9), playing.size(), playSeconds);
    return 0;
}
