/*
 * Runs a MediaCache against a temporary folder and a local HTTP server, pumps the event loop until
 * its coroutines end, then checks the outcomes, the files on disk and the number of requests the
 * server saw. The default route answers with 100 bytes of the first letter of the file's name, so
 * contents and sizes are known in advance. Restarts are played by closing one cache and opening
 * another on the same folder, in some tests after index.json has been rewritten by hand. Such a
 * rewrite needs the earlier cache closed first and the index file closed before the next cache
 * opens.
 */
#include "kelu_components/platform/MediaCache.h"

#include "MediaCacheOutcome.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using kelu::MediaCache;
using kelu::MediaCacheError;
using kelu::MediaCacheOptions;
using kelu::test::processEventsUntil;
using kelu::test::RecordingServer;
using Outcome = kelu::test::MediaCacheOutcome;
using kelu::test::collect;
using kelu::test::readAll;
using kelu::test::wait;

namespace {

std::string body(char fill, size_t size) {
    return std::string(size, fill);
}

// Every file under `root`, with paths relative to it.
QStringList filesUnder(const QString& root) {
    QStringList out;
    // Hidden files are listed too, so a dot file left behind, such as a lock, would make the exact
    // comparisons of the folder fail.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order; sorting lets callers compare with a fixed list.
    out.sort();
    return out;
}

// The names of the files made or moved into `folder` from construction to names(), in order
// (inotify: the kernel queues each event in the call that makes the file, so nothing needs
// waiting for).
class FilesMade {
public:
    // Non-blocking, so that names() can drain the queue and stop when read() returns -1, instead
    // of hanging until the next event.
    explicit FilesMade(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK)) {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~FilesMade() {
        if (m_fd >= 0)
            close(m_fd);
    }
    // False when inotify gave no descriptor. Tests assert this first, because names() would then
    // be empty without proving anything.
    bool watching() const { return m_fd >= 0; }
    // Each call drains the queue, so a later call reports only what happened since the one before.
    QStringList names() {
        QStringList out;
        // read() delivers whole inotify_event records, so the buffer needs their alignment for the
        // cast below.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // len is 0 for an event without a name. Otherwise it counts the name and its
                // padding of NUL bytes, and fromUtf8 stops at the first of those.
                if (event->len > 0)
                    out << QString::fromUtf8(event->name);
                // Records differ in length: a header of 16 bytes and a name field of 16 move p by
                // 32 to the next record.
                p += sizeof(inotify_event) + event->len;
            }
        return out;
    }

private:
    int m_fd;
};

// Gives each test its own folder, server and network manager. As fixture members they outlive the
// caches, which the tests hold in local variables.
class MediaCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Only a path at this point: the folder does not exist until something creates it.
        folder = root.filePath("media");
        server.on("GET", R"(/media/(\w+)\.(\w+))",
                  [](const httplib::Request& req, httplib::Response& res) {
                      // The first letter of the name is the fill: /media/a.mp4 gives 100 times 'a'
                      // and /media/m.png 100 times 'm', so a test can tell from the bytes which
                      // path was served.
                      res.set_content(body(req.matches[1].str()[0], 100),
                                      "application/octet-stream");
                  });
        // Paths joined to base bring their own leading slash. Tests add further routes after the
        // server has started.
        base = QString::fromStdString(server.start());
    }

    // Each call makes a separate cache on the same folder, so what a second one knows of the first
    // can only come from disk.
    std::unique_ptr<MediaCache> open(MediaCacheOptions options = {}) {
        return std::make_unique<MediaCache>(folder, network, std::move(options));
    }
    QUrl url(const QString& path) const { return QUrl(base + path); }

    QTemporaryDir root;
    QString folder;
    RecordingServer server;
    QString base;
    QNetworkAccessManager network;
};

} // namespace

TEST_F(MediaCacheTest, MissThenHitWithOneRequestAndNoCredentials) {
    auto cache = open();
    const QUrl clip = url("/media/a.mp4");
    EXPECT_FALSE(cache->lookup(clip));

    const Outcome first = wait(cache->fetch(clip));
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(QFileInfo(first.path).fileName(), MediaCache::fileNameFor(clip));
    EXPECT_TRUE(first.path.endsWith(".mp4"));
    EXPECT_EQ(readAll(first.path), QByteArray(100, 'a'));

    const auto entry = cache->lookup(clip);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->localPath, first.path);
    EXPECT_EQ(entry->size, 100);
    EXPECT_FALSE(entry->expired);

    const Outcome second = wait(cache->fetch(clip));
    EXPECT_EQ(second.path, first.path);
    // Still one request after two fetches, so the second was answered from the folder.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(server.lastRequest().hasHeader("Authorization"));
    EXPECT_FALSE(server.lastRequest().hasHeader("Cookie"));

    // download always goes to the network and replaces the entry.
    const Outcome again = wait(cache->download(clip));
    // The file name is derived from the URL alone, so a new download lands on the same path and
    // the number of entries stays at 1.
    EXPECT_EQ(again.path, first.path);
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(cache->entryCount(), 1);
}

// A page shows many pictures for the first time at once: a lookup that finds nothing reads the
// index and makes nothing (no lock file, no new index); one that finds an entry records its use.
TEST_F(MediaCacheTest, ALookupThatFindsNothingMakesNoFileOneThatFindsAnEntryRecordsItsUse) {
    auto cache = open();
    const QUrl stored = url("/media/s.png");
    ASSERT_EQ(wait(cache->fetch(stored)).error, "");

    // Created after the fetch, so that the folder exists to be watched and the files made by the
    // fetch are not counted.
    FilesMade made(folder);
    ASSERT_TRUE(made.watching());
    EXPECT_FALSE(cache->lookup(url("/media/n.png")));
    // A URL the cache refuses has to be as quiet as an ordinary miss.
    EXPECT_FALSE(cache->lookup(QUrl(QStringLiteral("ftp://example.com/n.png"))));
    EXPECT_EQ(made.names().join(u' ').toStdString(), "");

    const auto entry = cache->lookup(stored);
    ASSERT_TRUE(entry);
    // The queue was emptied by the check above, so these names come from the successful lookup
    // alone.
    const QStringList hit = made.names();
    EXPECT_TRUE(hit.contains(QStringLiteral(".index.lock"))) << hit.join(' ').toStdString();
    // Matching the start accepts index.json itself as well as a temporary name built from it,
    // whichever way the index is written.
    EXPECT_TRUE(std::any_of(hit.begin(), hit.end(), [](const QString& name) {
        return name.startsWith(QStringLiteral("index.json"));
    })) << hit.join(' ').toStdString();
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(MediaCacheTest, ConcurrentRequestsForOneUrlShareOneDownload) {
    // Handlers run on the server's threads while the test reads the count on its own, hence the
    // atomic.
    std::atomic<int> served{0};
    server.on("GET", "/slow.mp4", [&](const httplib::Request&, httplib::Response& res) {
        // Keeps the first request open while the other two calls are made; with an instant answer
        // there might be nothing left to share.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ++served;
        res.set_content(body('s', 5000), "video/mp4");
    });
    auto cache = open();
    Outcome a, b, c;
    auto ta = collect(cache->fetch(url("/slow.mp4")), &a);
    auto tb = collect(cache->fetch(url("/slow.mp4")), &b);
    auto tc = collect(cache->download(url("/slow.mp4")), &c);
    // No event has been processed yet: the three coroutines have run to their first wait, and the
    // download has joined the one already started by fetch.
    EXPECT_EQ(cache->inFlightCount(), 1);
    ASSERT_TRUE(processEventsUntil([&] { return a.done && b.done && c.done; }));
    EXPECT_EQ(a.error, "");
    // These comparisons also cover errors in b and c: a failed call leaves its path empty, which
    // would differ from the path of a.
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.path, c.path);
    EXPECT_EQ(served.load(), 1);
    EXPECT_EQ(cache->inFlightCount(), 0);
}

TEST_F(MediaCacheTest, FailedDownloadsLeaveNoEntryAndNoFile) {
    server.on("GET", "/cut.mp4", [](const httplib::Request&, httplib::Response& res) {
        // Announces 10000 bytes, sends 3000 and closes the connection.
        res.set_content_provider(10000, "video/mp4",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The provider is asked again with the offset reached so far:
                                     // it sends 1000 bytes at 0, 1000 and 2000, then gives up at
                                     // 3000.
                                     if (offset >= 3000)
                                         return false;
                                     const std::string chunk(1000, 'c');
                                     sink.write(chunk.data(), chunk.size());
                                     return true;
                                 });
    });
    server.reply("GET", "/missing.mp4", 404, "no");
    server.on("GET", "/to-file.mp4", [](const httplib::Request&, httplib::Response& res) {
        // The target is a local file, so following the redirect would copy something from this
        // machine into the cache.
        res.set_redirect("file:///etc/passwd");
    });
    // A part of the file is never the whole entry, however it arrived.
    server.on("GET", "/partial.mp4", [](const httplib::Request&, httplib::Response& res) {
        // The 100 bytes arrive complete and without a transfer error, so only the status shows
        // that 9900 more are missing.
        res.status = 206;
        res.set_header("Content-Range", "bytes 0-99/10000");
        res.set_content(std::string(100, 'p'), "video/mp4");
    });
    auto cache = open();
    // Messages are compared in full, so a change of wording in the cache has to be made here as
    // well.
    const std::pair<const char*, const char*> cases[] = {
        {"/cut.mp4", "media download failed"},
        {"/missing.mp4", "media download failed"},
        {"/to-file.mp4", "media download redirected to a refused URL"},
        {"/partial.mp4", "media download failed with status 206"},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        const Outcome out = wait(cache->fetch(url(path)));
        EXPECT_EQ(out.error, error);
        EXPECT_EQ(out.path, "");
        EXPECT_FALSE(cache->lookup(url(path)));
    }
    EXPECT_EQ(cache->entryCount(), 0);
    // An exact list, so a temporary file left by the cut download would fail here as much as a
    // finished one.
    EXPECT_EQ(filesUnder(folder), (QStringList{"index.json"}));
}

TEST_F(MediaCacheTest, KeepsOnlyAnswersThatAreMedia) {
    struct Case {
        const char* name;
        std::string contentType;
        std::string body;
        std::string error; // empty: stored
    };
    // The position of a row is part of its URL, so inserting or moving rows changes which one
    // /answer/4.mp4 means further down.
    const std::vector<Case> cases = {
        {"video", "video/mp4", "frames", ""},
        {"audio", "audio/mpeg", "sound", ""},
        {"image with parameters", "Image/PNG; charset=binary", "pixels", ""},
        {"generic binary", "application/octet-stream", "bytes", ""},
        {"a JSON error body", "application/json", R"({"success":false})",
         "media download is not media (application/json)"},
        {"an error page", "text/html; charset=utf-8", "<html>down</html>",
         "media download is not media (text/html)"},
        {"plain text, the server's default type", "", "bytes",
         "media download is not media (text/plain)"},
        {"an empty video", "video/mp4", "", "media download is empty"},
    };
    auto cache = open();
    // Set by the test and read on the server's threads. One flag switches the routes of all rows
    // to a good answer.
    std::atomic<bool> recovered{false};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string path = "/answer/" + std::to_string(i) + ".mp4";
        // The row is copied because the handler can be called after this pass of the loop has
        // ended; the flag is taken by reference so that a later change reaches the handler.
        server.on("GET", path, [c, &recovered](const httplib::Request&, httplib::Response& res) {
            if (recovered) {
                res.set_content("frames", "video/mp4");
                return;
            }
            // The body is assigned directly because set_content would set a Content-Type too, and
            // one row needs that header left out.
            res.body = c.body;
            if (!c.contentType.empty())
                res.set_header("Content-Type", c.contentType);
        });
        const QUrl clip = url(QString::fromStdString(path));
        const Outcome out = wait(cache->fetch(clip));
        EXPECT_EQ(out.error, c.error);
        // The error column doubles as the expected state of the cache: a text means no entry, an
        // empty one means an entry.
        EXPECT_EQ(cache->lookup(clip).has_value(), c.error.empty());
        if (c.error.empty()) {
            EXPECT_EQ(readAll(out.path), QByteArray::fromStdString(c.body));
        }
    }
    // Once the service answers with media again, the next showing stores it.
    recovered = true;
    // Row 4 is the JSON error body. Its earlier refusal must not be remembered against the URL.
    const QUrl jsonBody = url("/answer/4.mp4");
    EXPECT_EQ(wait(cache->fetch(jsonBody)).error, "");
    EXPECT_TRUE(cache->lookup(jsonBody));
}

TEST_F(MediaCacheTest, DiscardDropsTheEntryAndItsFileSoTheNextFetchDownloads) {
    auto cache = open();
    const QUrl clip = url("/media/d.mp4");
    const Outcome first = wait(cache->fetch(clip));
    ASSERT_EQ(first.error, "");
    cache->discard(clip);
    EXPECT_FALSE(cache->lookup(clip));
    EXPECT_FALSE(QFile::exists(first.path));
    cache->discard(clip); // nothing left to drop
    EXPECT_EQ(wait(cache->fetch(clip)).error, "");
    // One request for each of the two fetches: after the discard nothing was left to answer the
    // second from.
    EXPECT_EQ(server.requestCount(), 2u);
    // A reopened cache does not bring the discarded entry back.
    cache->discard(clip);
    // Closed before the reopening, so the new cache depends on what the discard left on disk and
    // not on anything in memory.
    cache.reset();
    EXPECT_FALSE(open()->lookup(clip));
}

TEST_F(MediaCacheTest, GivesUpOnARedirectLoopAfterTheLimit) {
    server.on("GET", "/loop.mp4", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/loop.mp4");
    });
    MediaCacheOptions options;
    options.maxRedirects = 3;
    auto cache = open(options);
    const Outcome out = wait(cache->fetch(url("/loop.mp4")));
    EXPECT_EQ(out.error, "media download failed after too many redirects");
    // With a limit of 3 that makes 3 + 1 = 4 requests; the fourth redirect is answered with the
    // error instead of being followed.
    EXPECT_EQ(server.requestCount(), size_t(options.maxRedirects) + 1)
        << "the first request and the redirects the limit allows, none on the side";
    EXPECT_FALSE(cache->lookup(url("/loop.mp4")));
}

TEST_F(MediaCacheTest, FollowsRedirectsToHttp) {
    server.on("GET", "/moved.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/media/m.png");
    });
    auto cache = open();
    const Outcome out = wait(cache->fetch(url("/moved.png")));
    ASSERT_EQ(out.error, "");
    // The bytes are 'm', which the default route gives for m.png, so they came from the target of
    // the redirect.
    EXPECT_EQ(readAll(out.path), QByteArray(100, 'm'));
    // The entry is filed under the URL that was asked for. The address it was redirected to
    // remains a miss.
    EXPECT_TRUE(cache->lookup(url("/moved.png")));
    EXPECT_FALSE(cache->lookup(url("/media/m.png")));
}

TEST_F(MediaCacheTest, RefusesUrlsThatAreNotHttp) {
    auto cache = open();
    // The last URL has an accepted scheme but no host, so a check of the scheme alone would let it
    // through.
    for (const char* text : {"file:///etc/passwd", "ftp://127.0.0.1/a.mp4", "qrc:/kelu/a.mp3", "",
                             "assets/audio/a.mp3", "http:///nohost.mp4"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(wait(cache->fetch(QUrl(text))).error, "");
        EXPECT_NE(wait(cache->download(QUrl(text))).error, "");
        EXPECT_FALSE(cache->lookup(QUrl(text)));
    }
    // The refusal has to come before any request is sent, not after an answer.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MediaCacheTest, HostileUrlsStayInsideTheFolder) {
    // Answers paths that the default route does not match, so that an accepted URL gets as far as
    // writing a file.
    server.on("GET", ".*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("x", "application/octet-stream");
    });
    auto cache = open();
    const QStringList hostile = {
        base + "/media/../../../../escape.mp4",
        base + "/a%2F..%2F..%2F..%2Fescape.mp4",
        base + "/%2e%2e/%2e%2e/escape.png",
        base + "/x.mp4/..%5C..%5Cescape",
        base + "/" + QString(5000, 'l') + ".mp4",
        base + "/clip.mp4?name=../../escape.mp4",
        base + "/clip.sh",
        base + "/clip.mp4%00.sh",
    };
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.left(120).toStdString());
        const QUrl target(text);
        const QString name = MediaCache::fileNameFor(target);
        // The name is 64 hex digits with at most one known extension. So clip.sh cannot bring .sh
        // along, and the name of 5000 letters shrinks to 68 characters or fewer.
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}(\\.(mp4|png))?$").match(name).hasMatch())
            << name.toStdString();
        const Outcome out = wait(cache->fetch(target));
        // A failed fetch is acceptable for these URLs; what matters is where a file lies if one
        // was stored.
        if (out.error.empty()) {
            EXPECT_EQ(QFileInfo(out.path).absolutePath(), QDir(folder).absolutePath());
        }
    }
    // Nothing was written anywhere but the cache folder's own top level.
    for (const QString& f : filesUnder(root.path()))
        EXPECT_TRUE(f.startsWith("media/") && !f.mid(6).contains('/')) << f.toStdString();
}

TEST_F(MediaCacheTest, EvictsLeastRecentlyUsedWithinCountAndBytes) {
    struct Case {
        const char* name;
        int maxEntries;
        qint64 maxBytes;
    };
    // Each body has 100 bytes. In the second row two entries take 200 of 250 bytes and a third
    // would make 300, so both rows must end with two entries, each because of a different limit.
    for (const Case& c : {Case{"count", 2, 1 << 20}, Case{"bytes", 100, 250}}) {
        SCOPED_TRACE(c.name);
        // Without this the second row would find the files of the first and answer from them
        // instead of downloading.
        QDir(folder).removeRecursively();
        MediaCacheOptions options;
        options.maxEntries = c.maxEntries;
        options.maxBytes = c.maxBytes;
        auto cache = open(options);
        ASSERT_EQ(wait(cache->fetch(url("/media/a.mp4"))).error, "");
        ASSERT_EQ(wait(cache->fetch(url("/media/b.mp4"))).error, "");
        // Without this use a would be the oldest entry, and c would push out a instead of b.
        ASSERT_TRUE(cache->lookup(url("/media/a.mp4"))); // a is now the most recent
        ASSERT_EQ(wait(cache->fetch(url("/media/c.mp4"))).error, "");
        EXPECT_EQ(cache->entryCount(), 2);
        EXPECT_LE(cache->totalBytes(), c.maxBytes);
        EXPECT_TRUE(cache->lookup(url("/media/a.mp4")));
        EXPECT_FALSE(cache->lookup(url("/media/b.mp4")));
        EXPECT_TRUE(cache->lookup(url("/media/c.mp4")));
        EXPECT_FALSE(
            QFile::exists(QDir(folder).filePath(MediaCache::fileNameFor(url("/media/b.mp4")))));
    }
    // A file larger than the whole cache is refused rather than stored.
    QDir(folder).removeRecursively();
    MediaCacheOptions tiny;
    // The 100 bytes of z exceed this limit on their own, so evicting other entries could not make
    // room.
    tiny.maxBytes = 50;
    auto cache = open(tiny);
    EXPECT_NE(wait(cache->fetch(url("/media/z.mp4"))).error, "");
    EXPECT_EQ(cache->entryCount(), 0);
}

// An index whose use counter is behind its entries' last uses (written by an older or damaged
// copy) still ranks them: the next use comes after every recorded one, so the entry least
// recently used goes first.
TEST_F(MediaCacheTest, AfterARestartTheLeastRecentlyUsedEntryStillGoesFirst) {
    const QUrl a = url("/media/a.mp4");
    const QUrl b = url("/media/b.mp4");
    {
        // The block closes this cache before the index is rewritten, so that it cannot write its
        // own version over the one made below.
        auto cache = open();
        ASSERT_EQ(wait(cache->fetch(a)).error, "");
        ASSERT_EQ(wait(cache->fetch(b)).error, "");
    }
    // A current time keeps the rewritten entries within their validity.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto entry = [&](const QUrl& u, int lastUse) {
        return QString(R"({"url":"%1","file":"%2","size":100,"storedAt":%3,"lastUse":%4})")
            .arg(u.toString(), MediaCache::fileNameFor(u))
            .arg(now)
            .arg(lastUse);
    };
    QFile index(QDir(folder).filePath("index.json"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The counter is 1 while the last uses are 5 and 9. If the next use were numbered 2, a would
    // still rank below b and be evicted; numbered above 9, it makes b the oldest.
    index.write(QString(R"({"version":1,"useCounter":1,"entries":[%1,%2]})")
                    .arg(entry(a, 5), entry(b, 9))
                    .toUtf8());
    // Closing flushes the text to disk before the next cache reads it.
    index.close();

    MediaCacheOptions options;
    options.maxEntries = 2;
    auto cache = open(options);
    ASSERT_EQ(cache->entryCount(), 2);
    ASSERT_TRUE(cache->lookup(a)); // a is now the most recent
    ASSERT_EQ(wait(cache->fetch(url("/media/c.mp4"))).error, "");
    EXPECT_TRUE(cache->lookup(a));
    EXPECT_FALSE(cache->lookup(b));
    // One request each for a, b and c: the rewritten index was accepted, and neither a nor b was
    // asked for again.
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(MediaCacheTest, EntriesPastValidityAreGivenButFetchedAgain) {
    QDateTime now = QDateTime::currentDateTimeUtc();
    MediaCacheOptions options;
    // The lambda refers to the local variable, so changing `now` moves the cache's clock without
    // reopening it.
    options.now = [&] { return now; };
    auto cache = open(options);
    ASSERT_EQ(wait(cache->fetch(url("/media/v.mp4"))).error, "");
    now = now.addDays(29);
    EXPECT_FALSE(cache->lookup(url("/media/v.mp4"))->expired);
    ASSERT_EQ(wait(cache->fetch(url("/media/v.mp4"))).error, "");
    EXPECT_EQ(server.requestCount(), 1u);

    // Day 29 was still valid and 29 + 2 = 31 is not, so the two steps lie on either side of the
    // limit.
    now = now.addDays(2);
    // An expired entry is still returned, only marked as such; it takes a fetch to renew it.
    const auto stale = cache->lookup(url("/media/v.mp4"));
    ASSERT_TRUE(stale);
    EXPECT_TRUE(stale->expired);
    ASSERT_EQ(wait(cache->fetch(url("/media/v.mp4"))).error, "");
    EXPECT_EQ(server.requestCount(), 2u);
    // The clock has not moved since the last check, so it is the new download that made the entry
    // valid again.
    EXPECT_FALSE(cache->lookup(url("/media/v.mp4"))->expired);
}

TEST_F(MediaCacheTest, PersistsAcrossInstances) {
    QString stored;
    {
        auto cache = open();
        stored = wait(cache->fetch(url("/media/p.mp4"))).path;
        // Guards the comparisons below, where two empty paths would count as equal.
        ASSERT_FALSE(stored.isEmpty());
    }
    auto later = open();
    const auto entry = later->lookup(url("/media/p.mp4"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->localPath, stored);
    EXPECT_EQ(wait(later->fetch(url("/media/p.mp4"))).path, stored);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(MediaCacheTest, DamagedIndexOrFilesAreMissesAndLeftoversAreSwept) {
    const QUrl a = url("/media/a.mp4"), b = url("/media/b.png");
    {
        auto cache = open();
        ASSERT_EQ(wait(cache->fetch(a)).error, "");
        ASSERT_EQ(wait(cache->fetch(b)).error, "");
        // A data file that disappears is a miss, not a crash.
        QFile::remove(cache->lookup(b)->localPath);
        // This lookup goes by the file on disk and not by the index alone, which had listed b a
        // moment before.
        EXPECT_FALSE(cache->lookup(b));
        EXPECT_TRUE(cache->lookup(a));
    }
    // Leftovers of interrupted writes, and an unrelated file that must be kept.
    const QString hash = MediaCache::fileNameFor(a).left(64);
    // The first three begin with the hash of a data file or with index.json, as the cache's own
    // temporary files do. notes.txt matches neither, so the sweep has to leave it.
    for (const QString& name : {hash + ".mp4.Xy12ab", hash + "deadbeef", QString("index.json.k3j4"),
                                QString("notes.txt")}) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
        // Flushed first, because bytes written later would set the modification time back to the
        // present.
        ASSERT_TRUE(f.flush());
        // Long untouched: not another process's download under way.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    }
    {
        auto cache = open();
        EXPECT_TRUE(cache->lookup(a));
        // The list is sorted: a hex name starts with 0-9 or a-f and so comes before index.json.
        // The file of b was removed above.
        EXPECT_EQ(filesUnder(folder),
                  (QStringList{MediaCache::fileNameFor(a), "index.json", "notes.txt"}));
    }
    // The texts fail one step later each time: at parsing, at the top-level type, at the type of a
    // field, and at a file name that leads out of the folder.
    for (const QByteArray& garbage :
         {QByteArray("{not json"), QByteArray("[1,2,3]"),
          QByteArray(R"({"version":1,"entries":[{"url":5}]})"),
          QByteArray(R"({"version":1,"entries":[{"url":")") + a.toString().toUtf8() +
              R"(","file":"../../escape","size":100}]})"}) {
        SCOPED_TRACE(garbage.toStdString());
        QFile index(QDir(folder).filePath("index.json"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(garbage);
        index.close();
        auto cache = open();
        EXPECT_FALSE(cache->lookup(a));
        EXPECT_EQ(cache->entryCount(), 0);
        // The orphaned data file went with the index.
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(MediaCache::fileNameFor(a))));
        // This also stores the data file again, so that the next text has one to orphan.
        ASSERT_EQ(wait(cache->fetch(a)).error, ""); // and the cache works again
    }
}

// An index entry is kept only as this cache writes it: the URL in its own spelling and whole
// numbers in range. Each row changes one field of a good entry for a stored file.
TEST_F(MediaCacheTest, IndexEntriesThisCacheWouldNotWriteAreDropped) {
    const QUrl a = url("/media/a.mp4");
    {
        auto cache = open();
        ASSERT_EQ(wait(cache->fetch(a)).error, "");
    }
    const QString file = QDir(folder).filePath(MediaCache::fileNameFor(a));
    // Kept to put the file back for each row, since a dropped entry takes its data file with it.
    const QByteArray stored = readAll(file);
    ASSERT_EQ(stored.size(), 100);
    QString otherSpelling = a.toString();
    otherSpelling.replace(0, 4, "HTTP"); // the same URL to QUrl, but not the cache's key
    struct Row {
        const char* name;
        QString url;
        QString numbers;
        int kept;
    };
    // A stored time of 1000 ms is one second into 1970. The entry is long expired but still kept,
    // so age is not what drops the other rows.
    const QString good = R"("size":100,"storedAt":1000,"lastUse":1)";
    const Row rows[] = {
        {"as written", a.toString(), good, 1},
        {"URL spelled otherwise", otherSpelling, good, 0},
        {"fractional size", a.toString(), R"("size":100.5,"storedAt":1000,"lastUse":1)", 0},
        {"size beyond 2^53", a.toString(), R"("size":1e300,"storedAt":1000,"lastUse":1)", 0},
        {"stored at 1e300", a.toString(), R"("size":100,"storedAt":1e300,"lastUse":1)", 0},
        {"stored before 1970", a.toString(), R"("size":100,"storedAt":-5,"lastUse":1)", 0},
        {"last use negative", a.toString(), R"("size":100,"storedAt":1000,"lastUse":-1e300)", 0},
        {"last use a text", a.toString(), R"("size":100,"storedAt":1000,"lastUse":"1")", 0},
        {"no stored time", a.toString(), R"("size":100,"lastUse":1)", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Restored before each row, so that a missing data file cannot be the reason for dropping
        // the entry.
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
        data.write(stored);
        data.close();
        QFile index(QDir(folder).filePath("index.json"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(
            QString(R"({"version":1,"useCounter":1,"entries":[{"url":"%1","file":"%2",%3}]})")
                .arg(row.url, MediaCache::fileNameFor(a), row.numbers)
                .toUtf8());
        index.close();
        auto cache = open();
        EXPECT_EQ(cache->entryCount(), row.kept);
        // kept is 0 or 1, so the total has to be 0 or 100 bytes: a dropped entry may not go on
        // counting towards the size.
        EXPECT_EQ(cache->totalBytes(), row.kept * 100);
        EXPECT_EQ(cache->lookup(a).has_value(), row.kept == 1);
    }
    // A use counter that is not a whole number in range: the index is not this cache's.
    QFile index(QDir(folder).filePath("index.json"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The entry is the one that was kept in the first row, so only the counter can be what empties
    // the cache.
    index.write(
        QString(R"({"version":1,"useCounter":1e300,"entries":[{"url":"%1","file":"%2",%3}]})")
            .arg(a.toString(), MediaCache::fileNameFor(a), good)
            .toUtf8());
    index.close();
    // The last row dropped its entry, so the file is put back here as in the loop.
    QFile data(file);
    ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
    data.write(stored);
    data.close();
    EXPECT_EQ(open()->entryCount(), 0);
}

TEST_F(MediaCacheTest, ClosingWithADownloadInFlightFailsItsCallers) {
    server.on("GET", "/stall.mp4", [](const httplib::Request&, httplib::Response& res) {
        // Holds the answer back so that the request is still open when the cache is closed.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        res.set_content("late", "video/mp4");
    });
    auto cache = open();
    Outcome out;
    auto task = collect(cache->fetch(url("/stall.mp4")), &out);
    cache.reset();
    // No events are processed in between, so reset() itself has to finish the waiting callers
    // before it returns.
    ASSERT_TRUE(out.done);
    EXPECT_NE(out.error, "");
    // The answer is due after 200 ms, so it falls within these 300 ms, when the cache it was meant
    // for no longer exists.
    kelu::test::processEventsFor(300);
}
