// The folder of a media cache as it is on a device: shared by two hosts, read-only, full. Each
// runs against a real folder: a second process, a read-only bind mount (or, when not root, a
// folder without write permission), a small file system, or a file size limit the kernel holds.
#include "kelu_components/platform/MediaCache.h"

#include "MediaCacheOutcome.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using kelu::MediaCache;
using kelu::MediaCacheError;
using kelu::MediaCacheOptions;
using kelu::test::processEventsFor;
using kelu::test::processEventsUntil;
using kelu::test::RecordingServer;
using Outcome = kelu::test::MediaCacheOutcome;
using kelu::test::collect;
using kelu::test::readAll;
using kelu::test::wait;

namespace {

// Name -> size of every file directly in `folder`.
std::map<QString, qint64> filesIn(const QString& folder) {
    std::map<QString, qint64> out;
    const auto infos = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : infos)
        out[info.fileName()] = info.size();
    return out;
}

// The body served for a media path: its size from the path, bytes that differ per path, so a
// file holding another URL's bytes or a cut-off one is told apart.
std::string bodyFor(const std::string& name, size_t size) {
    std::string out(size, '\0');
    const size_t seed = std::hash<std::string>{}(name);
    for (size_t i = 0; i < size; ++i)
        out[i] = char('a' + (seed + i * 7) % 26);
    return out;
}

// Warnings on kelu.media while it lives.
class MediaWarnings {
public:
    MediaWarnings() {
        current = this;
        m_previous = qInstallMessageHandler(&MediaWarnings::handle);
    }
    ~MediaWarnings() {
        qInstallMessageHandler(m_previous);
        current = nullptr;
    }
    QStringList lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (current && type == QtWarningMsg && context.category &&
            std::strcmp(context.category, "kelu.media") == 0) {
            std::lock_guard lock(current->m_mutex);
            current->m_lines << text;
        }
        if (current && current->m_previous)
            current->m_previous(type, context, text);
    }
    static inline MediaWarnings* current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// A mount made for one test, taken away with it.
class Mount {
public:
    // Empty (and `why` set) when this process may not mount.
    static std::unique_ptr<Mount> readOnlyBind(const QString& folder, std::string* why) {
        const QByteArray path = QFile::encodeName(folder);
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) != 0) {
            *why = std::string("mount --bind -o ro is not permitted here: ") + std::strerror(errno);
            ::umount2(path.constData(), MNT_DETACH);
            return nullptr;
        }
        return std::unique_ptr<Mount>(new Mount(path));
    }
    static std::unique_ptr<Mount> smallFileSystem(const QString& folder, const char* size,
                                                  std::string* why) {
        const QByteArray path = QFile::encodeName(folder);
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, options.c_str()) != 0) {
            *why = std::string("mount -t tmpfs is not permitted here: ") + std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<Mount>(new Mount(path));
    }
    ~Mount() { ::umount2(m_path.constData(), MNT_DETACH); }

private:
    explicit Mount(QByteArray path)
        : m_path(std::move(path)) {}
    QByteArray m_path;
};

// Writes past `bytes` in any file fail (EFBIG) while it lives: the kernel refuses them as a
// full disk would, for any user.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

class MediaCacheFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        folder = root.filePath("media");
        // "/m/<name>.<ext>?size=N": N bytes of the name's own pattern, a little late so that
        // downloads of two processes overlap.
        server.on("GET", R"(/m/([\w-]+)\.(\w+))",
                  [](const httplib::Request& req, httplib::Response& res) {
                      const size_t size =
                          req.has_param("size") ? std::stoul(req.get_param_value("size")) : 2000;
                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                      res.set_content(bodyFor(req.matches[1].str(), size),
                                      req.matches[2].str() == "png" ? "image/png" : "video/mp4");
                  });
        base = QString::fromStdString(server.start());
    }

    std::unique_ptr<MediaCache> open(MediaCacheOptions options = {}) {
        return std::make_unique<MediaCache>(folder, network, std::move(options));
    }
    QUrl url(const QString& name, int size = 2000) const {
        return QUrl(QStringLiteral("%1/m/%2?size=%3").arg(base, name).arg(size));
    }
    static QByteArray served(const QUrl& url) {
        const QString name = QFileInfo(url.path()).completeBaseName();
        const int size = QUrlQuery(url).queryItemValue("size").toInt();
        return QByteArray::fromStdString(bodyFor(name.toStdString(), size_t(size)));
    }

    QTemporaryDir root;
    QString folder;
    RecordingServer server;
    QString base;
    QNetworkAccessManager network;
};

} // namespace

// Two caches on one folder in one process, as a host that opens the module twice: both work
// and each sees what the other stored or dropped.
TEST_F(MediaCacheFolder, TwoCachesOnOneFolderBothServeAndSeeEachOthersEntries) {
    auto first = open();
    auto second = open();
    const QUrl a = url("a.mp4"), b = url("b.png");
    ASSERT_EQ(wait(first->fetch(a)).error, "");
    ASSERT_EQ(wait(second->fetch(b)).error, "");
    const auto seenBySecond = second->lookup(a);
    ASSERT_TRUE(seenBySecond) << "the second cache does not see what the first stored";
    EXPECT_EQ(readAll(seenBySecond->localPath), served(a));
    ASSERT_TRUE(first->lookup(b));
    EXPECT_EQ(first->entryCount(), 2);
    EXPECT_EQ(second->entryCount(), 2);
    EXPECT_EQ(server.requestCount(), 2u) << "each URL was downloaded once";

    first->discard(b);
    EXPECT_FALSE(second->lookup(b));
    EXPECT_EQ(second->entryCount(), 1);
    // What either one wrote opens again.
    first.reset();
    second.reset();
    EXPECT_EQ(open()->entryCount(), 1);
}

// Another process fills the same folder at the same time as this one, with URLs of its own and
// URLs both fetch. Afterwards every entry of both is listed once, whole, and served to each.
TEST_F(MediaCacheFolder, TwoProcessesFillOneFolderAtOnce) {
    QStringList theirs, ours, both;
    for (int i = 0; i < 12; ++i) {
        theirs << url(QStringLiteral("child-%1.mp4").arg(i), 3000 + i).toString();
        ours << url(QStringLiteral("parent-%1.png").arg(i), 2000 + i).toString();
    }
    for (int i = 0; i < 4; ++i)
        both << url(QStringLiteral("shared-%1.mp4").arg(i), 2500 + i).toString();

    auto cache = open();
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(KELU_MEDIA_CACHE_SHARER), QStringList{folder} + theirs + both);
    ASSERT_TRUE(other.waitForStarted());
    std::vector<std::unique_ptr<Outcome>> outcomes;
    std::vector<QCoro::Task<>> tasks;
    for (const QString& text : ours + both) {
        outcomes.push_back(std::make_unique<Outcome>());
        tasks.push_back(collect(cache->fetch(QUrl(text)), outcomes.back().get()));
    }
    ASSERT_TRUE(processEventsUntil(
        [&] {
            return other.state() == QProcess::NotRunning &&
                   std::all_of(outcomes.begin(), outcomes.end(),
                               [](const auto& o) { return o->done; });
        },
        60000));
    const QString report = QString::fromUtf8(other.readAllStandardOutput());
    EXPECT_EQ(other.exitCode(), 0) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("stored ")), theirs.size() + both.size())
        << report.toStdString();
    for (const auto& o : outcomes)
        EXPECT_EQ(o->error, "");

    const size_t requests = server.requestCount();
    for (const QString& text : theirs + ours + both) {
        SCOPED_TRACE(text.toStdString());
        const auto entry = cache->lookup(QUrl(text));
        ASSERT_TRUE(entry);
        EXPECT_EQ(readAll(entry->localPath), served(QUrl(text)));
    }
    EXPECT_EQ(server.requestCount(), requests) << "the other process's entries were fetched again";
    const int all = int(theirs.size() + ours.size() + both.size());
    EXPECT_EQ(cache->entryCount(), all);
    cache.reset();
    EXPECT_EQ(open()->entryCount(), all);
    // Nothing half written is left: each file of ours is an entry.
    int stored = 0;
    for (const auto& [name, size] : filesIn(folder))
        stored += QRegularExpression("^[0-9a-f]{64}").match(name).hasMatch() ? 1 : 0;
    EXPECT_EQ(stored, all);
}

// A download under way in another process is a temporary file no entry holds: opening a cache
// next to it must not take it for a leftover. One untouched for long is one.
TEST_F(MediaCacheFolder, AnotherProcessesDownloadUnderWayIsNotSweptAnOldLeftoverIs) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString hash = MediaCache::fileNameFor(url("x.mp4"));
    const QString fresh = QDir(folder).filePath(hash + ".Ab12Cd");
    const QString old = QDir(folder).filePath(hash + ".Zz99Yy");
    for (const QString& path : {fresh, old}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
    }
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    }
    auto cache = open();
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_FALSE(QFile::exists(old));
}

namespace {

enum class Refusal { ReadOnly, CannotBeMade };

struct RefusedFolderRow {
    const char* name;
    Refusal refusal;
};

class RefusedFolder : public MediaCacheFolder,
                      public ::testing::WithParamInterface<RefusedFolderRow> {};

} // namespace

// A folder the cache cannot write: media is still stored (in a private temporary folder) and
// served, the asked folder is left as it was, and the host is told once.
TEST_P(RefusedFolder, MediaIsKeptInAPrivateFolderAndTheHostIsToldOnce) {
    const QUrl earlier = url("earlier.mp4"), later = url("later.png");
    std::unique_ptr<Mount> mount;
    if (GetParam().refusal == Refusal::ReadOnly) {
        ASSERT_EQ(wait(open()->fetch(earlier)).error, "");
        if (::geteuid() == 0) {
            // As root a permission is not enough: the file system itself is read-only.
            std::string why;
            mount = Mount::readOnlyBind(folder, &why);
            if (!mount)
                GTEST_SKIP() << why;
        } else {
            ASSERT_TRUE(
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
    } else {
        QFile blocker(root.filePath("file"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        folder = root.filePath("file/media");
    }
    const auto before = filesIn(folder);

    MediaWarnings warnings;
    auto cache = open();
    QSignalSpy told(cache.get(), &MediaCache::unavailable);
    const Outcome out = wait(cache->fetch(later));
    ASSERT_EQ(out.error, "");
    EXPECT_EQ(readAll(out.path), served(later));
    EXPECT_NE(QFileInfo(out.path).absolutePath(), QDir(folder).absolutePath());
    EXPECT_TRUE(cache->lookup(later));
    EXPECT_EQ(wait(cache->fetch(later)).path, out.path);

    ASSERT_TRUE(processEventsUntil([&] { return told.count() > 0; }));
    processEventsFor(50);
    ASSERT_EQ(told.count(), 1);
    const QString reason = told.at(0).at(0).toString();
    EXPECT_TRUE(reason.contains(QDir(folder).absolutePath())) << reason.toStdString();
    EXPECT_EQ(cache->unavailableReason(), reason);
    EXPECT_EQ(warnings.lines(), QStringList{reason});
    EXPECT_EQ(filesIn(folder), before) << "the refused folder was changed";

    const QString privateFolder = cache->folder();
    cache.reset();
    EXPECT_FALSE(QFileInfo::exists(privateFolder)) << "the private folder outlived its cache";
    mount.reset();
    if (GetParam().refusal == Refusal::ReadOnly)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Folders, RefusedFolder,
                         ::testing::Values(RefusedFolderRow{"ReadOnly", Refusal::ReadOnly},
                                           RefusedFolderRow{"CannotBeMade", Refusal::CannotBeMade}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

enum class Fullness { SmallFileSystem, FileSizeLimit };

struct FullDiskRow {
    const char* name;
    Fullness fullness;
};

class FullDisk : public MediaCacheFolder, public ::testing::WithParamInterface<FullDiskRow> {
protected:
    // Makes the folder full in the row's way; empty when the row cannot run here (`why`).
    std::shared_ptr<void> fill(std::string* why) {
        if (GetParam().fullness == Fullness::SmallFileSystem) {
            if (!QDir().mkpath(folder))
                return nullptr;
            return Mount::smallFileSystem(folder, "24k", why);
        }
        return std::make_shared<FileSizeLimit>(4096);
    }
};

} // namespace

// Pictures of 4,376 bytes and small files, into a folder that cannot take them all: whatever is
// listed is whole, nothing short or empty is left, the index still opens, and the host is told.
TEST_P(FullDisk, OnlyWholeFilesAreListedAndTheIndexStaysReadable) {
    std::string why;
    auto full = fill(&why);
    if (!full)
        GTEST_SKIP() << why;
    QList<QUrl> urls;
    for (int i = 0; i < 6; ++i) {
        urls << url(QStringLiteral("small-%1.png").arg(i), 300);
        urls << url(QStringLiteral("picture-%1.png").arg(i), 4376);
    }
    MediaWarnings warnings;
    auto cache = open();
    QSignalSpy told(cache.get(), &MediaCache::unavailable);
    int stored = 0, refused = 0;
    for (const QUrl& u : urls) {
        SCOPED_TRACE(u.toString().toStdString());
        const Outcome out = wait(cache->fetch(u));
        if (out.error.empty()) {
            ++stored;
            EXPECT_EQ(readAll(out.path), served(u)) << "a stored file is not what arrived";
        } else {
            ++refused;
            EXPECT_EQ(out.kind, MediaCacheError::Kind::Storage) << out.error;
            EXPECT_FALSE(cache->lookup(u));
        }
    }
    EXPECT_GT(stored, 0);
    EXPECT_GT(refused, 0) << "the folder took everything: the row did not fill it";
    ASSERT_TRUE(processEventsUntil([&] { return told.count() > 0; }));
    processEventsFor(50);
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(warnings.lines().size(), 1) << warnings.lines().join('\n').toStdString();

    // Every file of ours is a listed entry of the size that arrived, none empty or short.
    std::map<QString, QByteArray> expected;
    for (const QUrl& u : urls)
        if (const auto entry = cache->lookup(u))
            expected[QFileInfo(entry->localPath).fileName()] = served(u);
    EXPECT_EQ(int(expected.size()), stored);
    for (const auto& [name, size] : filesIn(folder)) {
        if (!QRegularExpression("^[0-9a-f]{64}").match(name).hasMatch())
            continue;
        ASSERT_TRUE(expected.count(name))
            << "unlisted file " << name.toStdString() << " of " << size << " bytes";
        EXPECT_EQ(size, expected[name].size());
    }
    const QByteArray index = readAll(QDir(folder).filePath("index.json"));
    EXPECT_TRUE(QJsonDocument::fromJson(index).isObject())
        << "index of " << index.size() << " bytes";
    cache.reset();
    EXPECT_EQ(open()->entryCount(), stored);
}

// The index itself cannot be rewritten: a new entry is not listed (its file goes), and the
// index on disk is the previous one, whole.
TEST_F(MediaCacheFolder, AnIndexThatCannotBeRewrittenStaysAsItWas) {
    auto cache = open();
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(wait(cache->fetch(url(QStringLiteral("s%1.mp4").arg(i), 100))).error, "");
    const QByteArray before = readAll(QDir(folder).filePath("index.json"));
    ASSERT_GT(before.size(), 4096) << "the index must outgrow the limit below";
    {
        FileSizeLimit limit(4096);
        const QUrl more = url("more.mp4", 100);
        const Outcome out = wait(cache->fetch(more));
        EXPECT_EQ(out.kind, MediaCacheError::Kind::Storage);
        EXPECT_NE(out.error, "");
        EXPECT_FALSE(cache->lookup(more));
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(MediaCache::fileNameFor(more))));
    }
    const QByteArray after = readAll(QDir(folder).filePath("index.json"));
    EXPECT_TRUE(QJsonDocument::fromJson(after).isObject())
        << "index of " << after.size() << " bytes";
    cache.reset();
    EXPECT_EQ(open()->entryCount(), 30);
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk,
                         ::testing::Values(FullDiskRow{"SmallFileSystem",
                                                       Fullness::SmallFileSystem},
                                           FullDiskRow{"FileSizeLimit", Fullness::FileSizeLimit}),
                         [](const auto& info) { return std::string(info.param.name); });
