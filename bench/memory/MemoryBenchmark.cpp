// Memory over time: what a running session keeps per move, and what a visit of a start page
// keeps once it is left. Needs a display (run under xvfb-run).
//
// Moves: a pre-made session whose middle block runs 40 times (125 entries), opened from its
// overview; after 10 moves to warm up, 150 more taps on "Next" (each a move: phase or
// coming-up to the exercise, the exercise to the next coming-up or phase), each waited for
// until its screen shows. Visits: every start page launched, its content shown, and left as
// the module's exit does; the first visit of each warms up, then 149 more (--count N), and
// the growth over 49 of them is read off the line fitted to all; --page NAME visits one page.
//
// The goal is judged on the heap in use (every allocation not freed, mallinfo2): what the
// process keeps. glibc's mallinfo2 sums every arena; the threads' small caches (tcache) count
// as in use, and threads come and go (thread pools, the media threads), so the bench runs with
// the tcache off and one arena (it starts itself again with GLIBC_TUNABLES set), which takes
// those swings out without changing what the module allocates.
//
// One look before and one after swings by a few MiB on an unchanged tree: what a visit or move
// still has in flight when it is sampled (pictures being decoded, the render thread's frame,
// replies on their way) is freed at its own time, so the heap is a saw around its level. The
// heap is therefore sampled after every visit or move (after deferred deletions ran) and the
// growth is judged by a least-squares slope fitted over the samples from the 10th on, times
// the number of visits or moves: a saw's teeth cancel in a fit, a trend does not. Printed
// beside it: the raw figure (the sample 49 visits or 150 moves after the first, minus the
// first) and the median of the last 10 samples minus the median of the first 10. The resident
// set after the freed heap went back to the system (malloc_trim) is printed too; it moves with
// pages the render threads keep, not with what the module holds. The module clock is a manual
// one, advanced only where a page waits on it (the loader's two seconds). --held ends the
// process after the visits with nothing torn down, so that a heap profiler's list of what was
// never freed is what the process held then; two such runs of different lengths, compared
// (heaptrack_print -d), show what each visit keeps.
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
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
// Visits made of each page to fit the line: a cache that fills over the first tens of visits
// and then stays shows as the level it is, not as a trend.
constexpr int kFittedVisits = 150;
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
    // What was deleted later counts as released: run those deletions first.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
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

// The heap sampled once per visit or move, and its growth over `span` steps judged three ways.
class Samples {
public:
    explicit Samples(int span)
        : m_span(span) {}
    void add(const Memory& memory) {
        m_heap.push_back(memory.heapMiB);
        m_resident.push_back(memory.residentMiB);
    }
    // The sample `span` steps after the first minus the first: what one look before and one
    // after would say.
    double rawMiB() const {
        return m_heap[std::min<std::size_t>(std::size_t(m_span), m_heap.size() - 1)] -
               m_heap.front();
    }
    double residentMiB() const { return m_resident.back() - m_resident.front(); }
    // A least-squares slope over the samples from the 10th on, per step, times the span.
    double slopeMiB() const {
        const std::size_t first = std::min<std::size_t>(kSettledFrom, m_heap.size() / 2);
        const std::size_t n = m_heap.size() - first;
        if (n < 2)
            return rawMiB();
        double meanX = 0;
        double meanY = 0;
        for (std::size_t i = first; i < m_heap.size(); ++i) {
            meanX += double(i);
            meanY += m_heap[i];
        }
        meanX /= double(n);
        meanY /= double(n);
        double sxy = 0;
        double sxx = 0;
        for (std::size_t i = first; i < m_heap.size(); ++i) {
            sxy += (double(i) - meanX) * (m_heap[i] - meanY);
            sxx += (double(i) - meanX) * (double(i) - meanX);
        }
        return sxy / sxx * double(m_span);
    }
    // The median of the last 10 samples minus the median of the first 10.
    double medianMiB() const {
        const std::size_t n = std::min<std::size_t>(kMedianOf, m_heap.size() / 2);
        if (n == 0)
            return rawMiB();
        return median(m_heap.end() - std::ptrdiff_t(n), m_heap.end()) -
               median(m_heap.begin(), m_heap.begin() + std::ptrdiff_t(n));
    }
    const std::vector<double>& heap() const { return m_heap; }

private:
    static constexpr std::size_t kSettledFrom = 10;
    static constexpr std::size_t kMedianOf = 10;
    static double median(std::vector<double>::const_iterator from,
                         std::vector<double>::const_iterator to) {
        std::vector<double> values(from, to);
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    int m_span;
    std::vector<double> m_heap;
    std::vector<double> m_resident;
};

bool g_series = false;

void printSeries(const char* name, const Samples& samples) {
    if (!g_series)
        return;
    std::printf("  %s heap MiB:", name);
    for (double value : samples.heap())
        std::printf(" %.2f", value);
    std::printf("\n");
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
    Samples samples(kMoves);
    samples.add(memoryNow());
    for (int i = 0; i < kMoves; ++i) {
        if (!move(bench)) {
            std::printf("moves: move %d did not show its screen\n", i + 1);
            return 1;
        }
        samples.add(memoryNow());
        if ((i + 1) % 50 == 0)
            std::printf("  after %3d moves: heap %+.1f MiB\n", i + 1, samples.rawMiB());
    }
    bench.leave();
    printSeries("moves", samples);
    const double grown = samples.slopeMiB();
    const bool met = grown < kMovesGoalMiB;
    std::printf("moves: %d moves grew the heap by %.1f MiB (fitted; goal < %.0f MiB): ratio %.2f "
                "%s; raw %+.1f MiB, medians %+.1f MiB, resident %+.1f MiB\n",
                kMoves, grown, kMovesGoalMiB, grown / kMovesGoalMiB, met ? "met" : "NOT MET",
                samples.rawMiB(), samples.medianMiB(), samples.residentMiB());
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

int runVisits(Bench& bench, int visits, const QString& only) {
    int failed = 0;
    for (const StartPage& page : kStartPages) {
        if (!only.isEmpty() && only != QLatin1String(page.name))
            continue;
        if (!visit(bench, page))
            return 1;
        Samples samples(kVisits - 1);
        samples.add(memoryNow());
        for (int i = 1; i < visits; ++i) {
            if (!visit(bench, page))
                return 1;
            samples.add(memoryNow());
        }
        printSeries(page.name, samples);
        const double grown = samples.slopeMiB();
        const bool met = grown < kVisitsGoalMiB;
        failed += met ? 0 : 1;
        std::printf("visits: %-26s %d visits after the first grew the heap by %5.2f MiB (fitted "
                    "over %d; goal < %.0f MiB): ratio %.2f %s; raw %+.2f MiB, medians %+.2f MiB, "
                    "resident %+.1f MiB\n",
                    page.name, kVisits - 1, grown, visits, kVisitsGoalMiB, grown / kVisitsGoalMiB,
                    met ? "met" : "NOT MET", samples.rawMiB(), samples.medianMiB(),
                    samples.residentMiB());
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

// The tcache off and one arena, for the whole process: set before the first allocation, so
// the bench starts itself again with the setting in its environment.
void startWithSteadyMalloc(char** argv) {
    constexpr const char* kTunables = "glibc.malloc.tcache_count=0:glibc.malloc.arena_max=1";
    const char* current = std::getenv("GLIBC_TUNABLES");
    if (current && std::strcmp(current, kTunables) == 0)
        return;
    setenv("GLIBC_TUNABLES", kTunables, 1);
    execv("/proc/self/exe", argv);
    std::perror("bench-memory: could not start again with GLIBC_TUNABLES");
}

int main(int argc, char** argv) {
    startWithSteadyMalloc(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = app.arguments();
    const bool onlyMoves = arguments.contains(QStringLiteral("--moves"));
    const bool onlyVisits = arguments.contains(QStringLiteral("--visits"));
    g_series = arguments.contains(QStringLiteral("--series"));
    int visits = kFittedVisits;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--count"));
        at >= 0 && at + 1 < arguments.size())
        visits = std::max(2, arguments[at + 1].toInt());
    QString only;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--page"));
        at >= 0 && at + 1 < arguments.size())
        only = arguments[at + 1];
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
            rc |= runVisits(bench, visits, only);
        // Nothing torn down: what a heap profiler lists as never freed is what was held now.
        if (arguments.contains(QStringLiteral("--held")))
            std::_Exit(rc);
    }
    return rc;
}
