// Memory over time: what a running session keeps per move, and what a visit of a start page
// keeps once it is left. Needs a display (run under xvfb-run).
//
// Moves: a pre-made session whose middle block runs 40 times (125 entries), opened from its
// overview; after 10 moves to warm up, 150 more taps on "Next" (each a move: phase or
// coming-up to the exercise, the exercise to the next coming-up or phase), each waited for
// until its screen shows. Visits: every start page launched, its content shown, and left as
// the module's exit does; the first visit of each warms up, then 50 more.
//
// The goal is judged on the heap in use (every allocation not freed, mallinfo2): what the
// process keeps. The resident set after the freed heap went back to the system (malloc_trim) is
// printed beside it; it swings by tens of MiB from one look to the next, as the media and
// render threads' arenas keep freed pages that trimming does not return. The module clock is a
// manual one, advanced only where a page waits on it (the loader's two seconds); nothing else
// depends on real time here.
//
// Goals: 150 moves grow the process by less than 20 MiB; 50 visits of each start page by less
// than 2 MiB after the first.
#include "ItemFinder.h"
#include "ModuleHarness.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using kelu::test::ModuleHarness;
using kelu::test::processEventsUntil;

constexpr const char* kKey = "memory-bench-key";
constexpr int kWarmUpMoves = 10;
constexpr int kMoves = 150;
constexpr int kVisits = 50;
constexpr double kMovesGoalMiB = 20;
constexpr double kVisitsGoalMiB = 2;

// What the process holds, in MiB: the heap in use (every allocation not freed, in every
// arena) and the resident set once the freed heap went back to the system.
struct Memory {
    double heapMiB = 0;
    double residentMiB = 0;
    Memory operator-(const Memory& other) const {
        return {heapMiB - other.heapMiB, residentMiB - other.residentMiB};
    }
};

Memory memoryNow() {
    Memory memory;
    const struct mallinfo2 info = mallinfo2();
    memory.heapMiB = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            memory.residentMiB = std::stod(line.substr(6)) / 1024.0;
    return memory;
}

// The sandbox's own content with the middle block ("Flow") of "Morning Mobility" run 40 times.
bool writeContent(const QString& dir) {
    const std::filesystem::path source = kelu::sandbox::SandboxServer::defaultContentDir();
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        const std::filesystem::path target =
            std::filesystem::path(dir.toStdString()) / entry.path().filename();
        if (entry.path().filename() == "media")
            std::filesystem::create_directory_symlink(entry.path(), target);
        else
            std::filesystem::copy_file(entry.path(), target);
    }
    QFile file(QDir(dir).filePath(QStringLiteral("workout_templates.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonArray templates = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    QJsonObject first = templates[0].toObject();
    QJsonObject workout = first[QStringLiteral("workout")].toObject();
    QJsonArray blocks = workout[QStringLiteral("workout_blocks")].toArray();
    QJsonObject flow = blocks[1].toObject();
    flow[QStringLiteral("number_of_repetitions")] = 40;
    blocks[1] = flow;
    workout[QStringLiteral("workout_blocks")] = blocks;
    first[QStringLiteral("workout")] = workout;
    templates[0] = first;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(templates).toJson());
    return true;
}

class Bench {
public:
    Bench(const QString& contentDir)
        : m_sandbox(kelu::sandbox::SandboxServer::Options{.apiKey = kKey,
                                                          .contentDir = contentDir.toStdString()}) {
        m_base = QString::fromStdString(m_sandbox.start());
        m_harness = std::make_unique<ModuleHarness>();
    }
    ~Bench() {
        m_harness.reset();
        kelu::test::processEventsFor(50);
        m_sandbox.stop();
    }

    // Opens the module again when it was left (as a host does before its launch message).
    bool launch(const QString& startingPage, const QString& extra = {}) {
        if (!m_harness->isOpen())
            m_harness->runtime().open(&m_harness->window());
        QString message =
            QStringLiteral(R"({"apiBaseUrl":"%1","apiKey":"%2","userId":"memory-user")")
                .arg(m_base, QString::fromLatin1(kKey));
        if (!startingPage.isEmpty())
            message += QStringLiteral(R"(,"startingPage":"%1")").arg(startingPage);
        if (!extra.isEmpty())
            message += QLatin1Char(',') + extra;
        message += QLatin1Char('}');
        return m_harness->launch(message).ok;
    }
    void leave() {
        kelu::ModuleScope::ofEngine(m_harness->runtime().engine())->exitSdk();
        m_harness->takeReport();
        m_harness->settle();
    }
    ModuleHarness& harness() { return *m_harness; }

    // Waits for `text`, moving the module clock on while a page waits on it.
    bool waitForText(const QString& text, int timeoutMs = 60000) {
        return processEventsUntil(
            [&] {
                m_harness->advance(100);
                return m_harness->findText(text) != nullptr &&
                       kelu::host::ItemFinder::isSettled(m_harness->findText(text));
            },
            timeoutMs);
    }
    // The shown item of that name, once the page holding it is still.
    QQuickItem* shownObject(const QString& name) {
        QQuickItem* found = nullptr;
        processEventsUntil(
            [&] {
                found = kelu::host::ItemFinder::findShownByObjectName(
                    m_harness->window().contentItem(), name);
                return found && kelu::host::ItemFinder::isSettled(found);
            },
            15000);
        return found;
    }

private:
    kelu::sandbox::SandboxServer m_sandbox;
    QString m_base;
    std::unique_ptr<ModuleHarness> m_harness;
};

// One move: "Next" on the screen shown (the count-down row's on a phase or coming-up, the
// player's on an exercise), and the next screen shown. A tap is told from a double tap after
// the tap interval, on the module clock, so the clock moves on while waiting.
bool move(Bench& bench) {
    QQuickItem* root = bench.harness().window().contentItem();
    const auto shownNext = [root]() -> QString {
        for (const QString& name :
             {QStringLiteral("sessionNextButton"), QStringLiteral("nextButton")}) {
            QQuickItem* item = kelu::host::ItemFinder::findShownByObjectName(root, name);
            if (item && kelu::host::ItemFinder::isSettled(item))
                return name;
        }
        return {};
    };
    QString name;
    if (!processEventsUntil([&] { return !(name = shownNext()).isEmpty(); }, 15000))
        return false;
    const QStringList textsBefore = bench.harness().visibleTexts();
    if (!bench.harness().tapObject(name))
        return false;
    return processEventsUntil(
        [&] {
            bench.harness().advance(50);
            return !shownNext().isEmpty() && bench.harness().visibleTexts() != textsBefore;
        },
        15000);
}

int runMoves(Bench& bench) {
    if (!bench.launch(QStringLiteral("minis")) ||
        !bench.waitForText(QStringLiteral("Morning Mobility")) ||
        !bench.harness().tap(QStringLiteral("Morning Mobility")) ||
        !bench.waitForText(QStringLiteral("Get Started")) ||
        !bench.harness().tap(QStringLiteral("Get Started"))) {
        std::printf("moves: could not open the session\n");
        return 1;
    }
    for (int i = 0; i < kWarmUpMoves; ++i)
        if (!move(bench)) {
            std::printf("moves: warm-up move %d did not show its screen\n", i + 1);
            return 1;
        }
    const Memory before = memoryNow();
    for (int i = 0; i < kMoves; ++i) {
        if (!move(bench)) {
            std::printf("moves: move %d did not show its screen\n", i + 1);
            return 1;
        }
        if ((i + 1) % 50 == 0) {
            const Memory grown = memoryNow() - before;
            std::printf("  after %3d moves: heap %+.1f MiB, resident %+.1f MiB\n", i + 1,
                        grown.heapMiB, grown.residentMiB);
        }
    }
    const Memory grown = memoryNow() - before;
    bench.leave();
    const bool met = grown.heapMiB < kMovesGoalMiB;
    std::printf("moves: %d moves grew the heap by %.1f MiB (goal < %.0f MiB): ratio %.2f %s; "
                "resident %+.1f MiB\n",
                kMoves, grown.heapMiB, kMovesGoalMiB, grown.heapMiB / kMovesGoalMiB,
                met ? "met" : "NOT MET", grown.residentMiB);
    return met ? 0 : 1;
}

struct StartPage {
    const char* name;
    const char* extra;
    const char* shows; // a text of its content
};

const std::vector<StartPage> kStartPages = {
    {"directory", "", "Test your moves"},
    {"movement-health-dashboard", "", "kelu Health Score"},
    {"assessments", "", "Lower Body Screen"},
    {"assessment", R"("assessmentId":302)", "Hold as long as you can."},
    {"prescriptions", "", "Shoulders"},
    {"workout", "", "Session Builder"},
    {"minis", "", "Morning Mobility"},
    {"relief", R"("reliefId":2)", "GET STARTED"},
};

bool visit(Bench& bench, const StartPage& page) {
    const QString name = QString::fromLatin1(page.name);
    if (!bench.launch(name == QStringLiteral("directory") ? QString() : name,
                      QString::fromLatin1(page.extra)) ||
        !bench.waitForText(QString::fromLatin1(page.shows))) {
        std::printf("visits: %s did not show \"%s\"; it shows %s\n", page.name, page.shows,
                    qPrintable(bench.harness().visibleTexts().join(u", ")));
        return false;
    }
    bench.leave();
    return true;
}

int runVisits(Bench& bench) {
    int failed = 0;
    for (const StartPage& page : kStartPages) {
        if (!visit(bench, page))
            return 1;
        const Memory before = memoryNow();
        for (int i = 1; i < kVisits; ++i)
            if (!visit(bench, page))
                return 1;
        const Memory grown = memoryNow() - before;
        const bool met = grown.heapMiB < kVisitsGoalMiB;
        failed += met ? 0 : 1;
        std::printf("visits: %-26s %d visits after the first grew the heap by %5.2f MiB "
                    "(goal < %.0f MiB): ratio %.2f %s; resident %+.1f MiB\n",
                    page.name, kVisits - 1, grown.heapMiB, kVisitsGoalMiB,
                    grown.heapMiB / kVisitsGoalMiB, met ? "met" : "NOT MET", grown.residentMiB);
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = app.arguments();
    const bool onlyMoves = arguments.contains(QStringLiteral("--moves"));
    const bool onlyVisits = arguments.contains(QStringLiteral("--visits"));
    QTemporaryDir content;
    if (!content.isValid() || !writeContent(content.path())) {
        std::printf("memory: could not write the content\n");
        return 1;
    }
    int rc = 0;
    {
        Bench bench(content.path());
        if (!onlyVisits)
            rc |= runMoves(bench);
    }
    {
        Bench bench(content.path());
        if (!onlyMoves)
            rc |= runVisits(bench);
    }
    return rc;
}
