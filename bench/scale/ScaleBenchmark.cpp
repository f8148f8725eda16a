// What a long list costs against a short one: the assessment catalogue (20 and 2,000 entries),
// the prescriptions (10 and 1,000 exercises) and the workout overview (10 and 500 exercises),
// each served by the sandbox from content in its own shapes, the larger made by repeating the
// sample's categories, series, segments and blocks.
//
// Each run is a process of its own, a phone-sized QQuickView host window as the sample host
// makes, the module opened over it:
//   page open: from the call that opens the page (the launch message naming it, or the
//     overview's replacement of the loading page) to the swap of the first frame after its
//     content is complete (no loading placeholder left, the content's own item there);
//   frames after the page's first, up to half a second after the content is complete;
//   a flick: ten 60 px moves up 16 ms apart in real time, let go while moving, and the frames
//     until the list has stood still for half a second;
//   the peak resident memory of the process by then.
// Runs are interleaved (small, large; then large, small) so both sizes see the same load;
// medians. A page whose content has not come within 60 s counts as -1 ms to content (and its
// ratio as -1). Needs a display (run under xvfb-run). `--runs N` (default 3); `--only NAME`
// (catalogue, prescriptions or overview) measures one list.
//
// Goals, the large list against the small: time to content at most 1.2 times; no frame after
// the page's first over 50 ms; a flick's 90th percentile at most 16.7 ms and its worst at most
// 33 ms; peak memory at most 40 MiB more. Frames are measured as FrameLog.h says.
#include "FrameLog.h"
#include "ItemFinder.h"
#include "PeakResident.h"
#include "kelu/KeluModule.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kelu::bench;
using Json = nlohmann::ordered_json;
using kelu::host::ItemFinder;

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done`, checking every `everyMs`; false after `timeoutMs`.
bool runUntil(const std::function<bool()>& done, int timeoutMs, int everyMs = 5) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        runFor(everyMs);
    }
    return true;
}

// The three lists, each with its two sizes and how its page is found.
struct List {
    const char* name;
    int small;
    int large;
    const char* startingPage;
    const char* route;       // the page's route name
    const char* contentName; // objectName of an item that only the complete content has
};

// Longer than this, a page is reported as not having shown its content.
constexpr int kContentTimeoutMs = 60000;

const List kLists[] = {
    {"catalogue", 20, 2000, "assessments", "assessments", "assessmentsContentList"},
    {"prescriptions", 10, 1000, "prescriptions", "prescriptions", "prescriptionsContentList"},
    {"overview", 10, 500, "minis", "buildr-session-overview", "getStartedButton"},
};

const List* listNamed(const QString& name) {
    for (const List& list : kLists)
        if (name == QLatin1String(list.name))
            return &list;
    return nullptr;
}

// ---- content ----------------------------------------------------------------------------

Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

void writeJson(const std::filesystem::path& file, const Json& json) {
    std::ofstream(file) << json.dump(2);
}

// The catalogue: categories of ten series each, the series copied round from the sample's.
Json catalogue(const Json& sample, int entries) {
    const Json& series = sample.at("assessment_series");
    Json dimensions = Json::object();
    dimensions["assessment_series"] = Json::array();
    dimensions["assessment_categories"] = Json::array();
    constexpr int kPerCategory = 10;
    for (int i = 0; i < entries; ++i) {
        if (i % kPerCategory == 0)
            dimensions["assessment_categories"].push_back(
                Json{{"id", 1 + i / kPerCategory},
                     {"name", "category " + std::to_string(1 + i / kPerCategory)},
                     {"order", 1 + i / kPerCategory},
                     {"assessment_series", Json::array()}});
        Json one = series.at(size_t(i) % series.size());
        one["id"] = 1000 + i;
        one["order"] = 1 + i;
        one["name"] = one.at("name").get<std::string>() + " " + std::to_string(1 + i);
        dimensions["assessment_series"].push_back(one);
        dimensions["assessment_categories"].back()["assessment_series"].push_back(one);
    }
    return dimensions;
}

// Prescriptions: segments of five exercises each (none GREEN, so every one is listed), the
// exercises taken round from the sample's.
Json segments(const Json& exercises, int count) {
    Json out = Json::array();
    constexpr int kPerSegment = 5;
    for (int i = 0; i < count; ++i) {
        if (i % kPerSegment == 0)
            out.push_back(Json{{"body_segment_id", 1 + i / kPerSegment},
                               {"label", "Segment " + std::to_string(1 + i / kPerSegment)},
                               {"default_status", (i / kPerSegment) % 2 ? "RED" : "YELLOW"},
                               {"assessment_ids", Json::array()},
                               {"exercise_ids", Json::array()}});
        out.back()["exercise_ids"].push_back(exercises.at(size_t(i) % exercises.size()).at("id"));
    }
    return out;
}

// The first template's workout: blocks of five exercises each, copied round from its own.
Json templates(Json sample, int count) {
    Json& workout = sample.at(0).at("workout");
    std::vector<Json> exercises;
    for (const Json& block : workout.at("workout_blocks"))
        for (const Json& exercise : block.at("exercises"))
            exercises.push_back(exercise);
    Json blocks = Json::array();
    constexpr int kPerBlock = 5;
    for (int i = 0; i < count; ++i) {
        if (i % kPerBlock == 0)
            blocks.push_back(Json{{"block_name", "Block " + std::to_string(1 + i / kPerBlock)},
                                  {"number_of_repetitions", 1},
                                  {"block_description", "Keep moving."},
                                  {"exercises", Json::array()}});
        blocks.back()["exercises"].push_back(exercises[size_t(i) % exercises.size()]);
    }
    workout["workout_blocks"] = blocks;
    sample.at(0)["num_exercises"] = count;
    return sample;
}

// The sandbox's own content with the three lists at one size (small or large).
void writeContent(const std::filesystem::path& dir, bool large) {
    const std::filesystem::path sample = kelu::sandbox::SandboxServer::defaultContentDir();
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(sample))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    std::filesystem::create_directory_symlink(std::filesystem::absolute(sample / "media"),
                                              dir / "media");
    const auto size = [large](const char* name) {
        const List* list = listNamed(QLatin1String(name));
        return large ? list->large : list->small;
    };
    writeJson(dir / "assessments_dimensions.json",
              catalogue(readJson(sample / "assessments_dimensions.json"), size("catalogue")));
    writeJson(dir / "body_segments.json",
              segments(readJson(sample / "exercises.json"), size("prescriptions")));
    writeJson(dir / "workout_templates.json",
              templates(readJson(sample / "workout_templates.json"), size("overview")));
}

// ---- one run ----------------------------------------------------------------------------

// The first item under `root`, at most `depth` levels down, that `match` accepts.
QQuickItem* findNear(QQuickItem* root, int depth, const std::function<bool(QQuickItem*)>& match) {
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    if (depth == 0)
        return nullptr;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findNear(child, depth - 1, match))
            return found;
    return nullptr;
}

bool isPlaceholder(QQuickItem* item) {
    const QString name = item->objectName();
    return item->isVisible() && (name.endsWith(u"Loading") || name.endsWith(u"LoadingList"));
}

struct Figures {
    double toContentMs = -1;
    double worstAfterFirstMs = 0;
    double flickP90Ms = 0;
    double flickWorstMs = 0;
    size_t flickFrames = 0;
    double peakMiB = 0;
};

class Run {
public:
    Run(const List& list, const std::filesystem::path& content)
        : m_list(list)
        , m_server(kelu::sandbox::SandboxServer::Options{"bench-key", content})
        , m_base(QString::fromStdString(m_server.start()))
        , m_module({QStringLiteral("com.kelu.bench"), m_cache.path()}) {
        // The host's own screen under the module, as the sample host has one.
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent screen(m_view.engine());
        screen.setData("import QtQuick\nRectangle { color: \"white\" }", QUrl());
        m_view.setContent(QUrl(), &screen, screen.create());
        m_view.resize(390, 844);
        m_view.show();
        m_module.open(&m_view);
        m_log = std::make_unique<FrameLog>(m_view);
    }

    Figures measure() {
        Figures figures;
        runFor(1000); // the directory shown and still
        // Judged just before each frame is synchronised, so the frame that follows is the
        // first to show the complete content. Judged from before the page is opened: the
        // overview is often complete in the first frame after the replacement, which comes
        // before the wait for its route below looks again, and judged only after that wait the
        // content counted one frame late, in some runs and not in others.
        bool complete = false;
        Clock::time_point completeAt;
        const QMetaObject::Connection judge =
            QObject::connect(&m_view, &QQuickWindow::afterAnimating, &m_view, [&] {
                if (!complete && isComplete()) {
                    complete = true;
                    completeAt = Clock::now();
                }
            });
        if (m_list.startingPage == std::string("minis"))
            openOverview();
        else
            launch(m_list.startingPage);
        runUntil([&] { return complete; }, kContentTimeoutMs);
        QObject::disconnect(judge);
        if (!complete) {
            // Reported as no time to content; the frames until then still count.
            std::fprintf(stderr, "%s: the content did not appear within %d s\n", m_list.name,
                         kContentTimeoutMs / 1000);
            completeAt = Clock::now();
        }
        runFor(500);
        std::vector<Frame> frames = m_log->take();
        const auto entry = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) {
            return f.synced && f.syncedAt >= m_openedAt;
        });
        const auto shown = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) {
            return f.synced && f.syncedAt >= completeAt;
        });
        if (complete && shown != frames.end())
            figures.toContentMs = msBetween(m_openedAt, shown->swappedAt);
        for (auto f = entry == frames.end() ? entry : entry + 1; f < frames.end(); ++f)
            figures.worstAfterFirstMs = std::max(figures.worstAfterFirstMs, f->ms());

        flick(figures);
        figures.peakMiB = peakResidentMiB();
        m_module.close();
        runFor(200);
        return figures;
    }

private:
    // The page on top is the list's, with no loading placeholder left and the item that only
    // its complete content has.
    bool isComplete() const {
        const QStringList names = routeNames();
        QQuickItem* page = topPage();
        if (!page || names.isEmpty() || names.last() != QLatin1String(m_list.route))
            return false;
        if (findNear(page, 6, isPlaceholder))
            return false;
        return findNear(page, 6, [&](QQuickItem* item) {
            return item->objectName() == QLatin1String(m_list.contentName) && item->isVisible() &&
                   item->isEnabled();
        });
    }

    void launch(const char* startingPage) {
        m_openedAt = Clock::now();
        m_module.sendLaunchMessage(QStringLiteral(R"({"apiKey":"bench-key","userId":"bench",)"
                                                  R"("apiBaseUrl":"%1","startingPage":"%2"})")
                                       .arg(m_base, QLatin1String(startingPage)));
    }

    // The pre-made sessions, a tap on the first template, the loading page; the overview
    // opens when the loading page replaces itself with it, which this catches to the
    // millisecond.
    void openOverview() {
        launch("minis");
        QQuickItem* item = nullptr;
        runUntil(
            [&] {
                item = ItemFinder::isSettledLayer(root())
                           ? ItemFinder::findByText(root(), QStringLiteral("Morning Mobility"))
                           : nullptr;
                return item != nullptr;
            },
            10000);
        if (!item || !ItemFinder::tap(item)) {
            std::fprintf(stderr, "overview: the template did not show\n");
            std::exit(1);
        }
        Clock::time_point lastLoading = Clock::now();
        runUntil(
            [&] {
                const QStringList names = routeNames();
                if (!names.isEmpty() && names.last() == QLatin1String(m_list.route))
                    return true;
                lastLoading = Clock::now();
                return false;
            },
            10000, 1);
        m_openedAt = lastLoading;
    }

    // Ten 60 px moves up, 16 ms apart, released while moving; frames until the list has
    // stood still for half a second.
    void flick(Figures& figures) {
        m_log->take();
        bool released = false;
        ItemFinder::gesture(&m_view, QPointF(60, 720), QPointF(0, -600), 10, 16, false,
                            [&] { released = true; });
        runUntil([&] { return released; }, 5000);
        std::vector<Frame> frames = m_log->take();
        for (;;) {
            runFor(500);
            std::vector<Frame> more = m_log->take();
            if (more.empty())
                break;
            frames.insert(frames.end(), more.begin(), more.end());
            if (frames.size() > 2000)
                break;
        }
        std::vector<double> ms;
        for (const Frame& f : frames)
            ms.push_back(f.ms());
        figures.flickFrames = ms.size();
        figures.flickP90Ms = percentile(ms, 0.9);
        figures.flickWorstMs = percentile(ms, 1.0);
    }

    QQuickItem* root() const { return qobject_cast<QQuickItem*>(m_module.rootItem()); }
    QStringList routeNames() const { return ItemFinder::routeNames(m_module.rootItem()); }
    // The current page of the module's stack of pages.
    QQuickItem* topPage() const {
        QQuickItem* stack = findNear(root(), 2, [](QQuickItem* item) {
            return item->metaObject()->indexOfProperty("currentItem") >= 0;
        });
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    const List& m_list;
    kelu::sandbox::SandboxServer m_server;
    QString m_base;
    QTemporaryDir m_cache;
    kelu::KeluModule m_module;
    QQuickView m_view;
    std::unique_ptr<FrameLog> m_log;
    Clock::time_point m_openedAt;
};

// ---- the parent -------------------------------------------------------------------------

std::optional<Figures> runChild(const QString& self, const List& list, const QString& content) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--child"), QLatin1String(list.name), content});
    child.waitForFinished(kContentTimeoutMs + 60000);
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 7 || words[0] != "figures") {
        std::fprintf(stderr, "the %s run gave no figures\n", list.name);
        return std::nullopt;
    }
    Figures f;
    f.toContentMs = words[1].toDouble();
    f.worstAfterFirstMs = words[2].toDouble();
    f.flickP90Ms = words[3].toDouble();
    f.flickWorstMs = words[4].toDouble();
    f.flickFrames = words[5].toULongLong();
    f.peakMiB = words[6].toDouble();
    return f;
}

double median(std::vector<double> v) {
    return percentile(std::move(v), 0.5);
}

struct Medians {
    double toContent, worstAfterFirst, flickP90, flickWorst, peak;
    explicit Medians(const std::vector<Figures>& runs) {
        std::vector<double> a, b, c, d, e;
        for (const Figures& f : runs) {
            a.push_back(f.toContentMs);
            b.push_back(f.worstAfterFirstMs);
            c.push_back(f.flickP90Ms);
            d.push_back(f.flickWorstMs);
            e.push_back(f.peakMiB);
        }
        toContent = median(a);
        worstAfterFirst = median(b);
        flickP90 = median(c);
        flickWorst = median(d);
        peak = median(e);
    }
};

void printRun(const List& list, int size, const Figures& f) {
    std::printf("  %-13s %5d: to content %7.1f ms | worst frame after the first %6.1f ms | flick "
                "p90 %5.1f worst %6.1f ms over %3zu frames | peak %6.1f MiB\n",
                list.name, size, f.toContentMs, f.worstAfterFirstMs, f.flickP90Ms, f.flickWorstMs,
                f.flickFrames, f.peakMiB);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], "--child") == 0) {
            QGuiApplication app(argc, argv);
            const List* list = listNamed(QString::fromLocal8Bit(argv[i + 1]));
            if (!list)
                return 2;
            Run run(*list, std::filesystem::path(argv[i + 2]));
            const Figures f = run.measure();
            std::printf("figures %.3f %.3f %.3f %.3f %zu %.3f\n", f.toContentMs,
                        f.worstAfterFirstMs, f.flickP90Ms, f.flickWorstMs, f.flickFrames,
                        f.peakMiB);
            return 0;
        }

    QGuiApplication app(argc, argv);
    if (only && !listNamed(QString::fromLocal8Bit(only))) {
        std::fprintf(stderr, "no list named %s (catalogue, prescriptions, overview)\n", only);
        return 2;
    }
    const auto measured = [only](const List& list) {
        return !only || std::strcmp(only, list.name) == 0;
    };
    QTemporaryDir dir;
    const std::filesystem::path small = std::filesystem::path(dir.path().toStdString()) / "small";
    const std::filesystem::path large = std::filesystem::path(dir.path().toStdString()) / "large";
    writeContent(small, false);
    writeContent(large, true);
    const QString self = QCoreApplication::applicationFilePath();

    std::map<std::string, std::vector<Figures>> smallRuns, largeRuns;
    for (int r = 0; r < runs; ++r)
        for (const List& list : kLists) {
            if (!measured(list))
                continue;
            const bool smallFirst = r % 2 == 0;
            for (int k = 0; k < 2; ++k) {
                const bool isSmall = (k == 0) == smallFirst;
                const auto f = runChild(self, list,
                                        QString::fromStdString((isSmall ? small : large).string()));
                if (!f)
                    return 1;
                printRun(list, isSmall ? list.small : list.large, *f);
                (isSmall ? smallRuns : largeRuns)[list.name].push_back(*f);
            }
        }

    for (const List& list : kLists) {
        if (!measured(list))
            continue;
        const Medians s(smallRuns[list.name]), l(largeRuns[list.name]);
        // A run whose content never came counts as -1, so a median below 0 says so.
        const double contentRatio =
            s.toContent > 0 && l.toContent > 0 ? l.toContent / s.toContent : -1;
        std::printf("scale: %s %d against %d: to content ratio %.2f (%.0f against %.0f ms; goal "
                    "1.2), worst frame after the first %.1f ms ratio %.2f to the goal of 50, "
                    "flick p90 %.1f ms ratio %.2f to 16.7, flick worst %.1f ms ratio %.2f to 33, "
                    "peak memory +%.1f MiB ratio %.2f to 40 (%.0f against %.0f MiB); medians of "
                    "%d interleaved runs\n",
                    list.name, list.large, list.small, contentRatio, l.toContent, s.toContent,
                    l.worstAfterFirst, l.worstAfterFirst / 50, l.flickP90, l.flickP90 / 16.7,
                    l.flickWorst, l.flickWorst / 33, l.peak - s.peak, (l.peak - s.peak) / 40,
                    l.peak, s.peak, runs);
    }
    return 0;
}
