/*
 * Keeps downloaded media files in one folder beside a JSON index of their URLs, sizes, store times
 * and last uses. A fetch answers from an unexpired entry or goes on to download, where callers
 * asking for the same URL share one InFlight. The body is streamed into a temporary file, checked
 * and committed when the transfer finishes, then recorded, which may evict the least recently used
 * entries. Settling the flight comes last and resumes the waiting coroutines, which may destroy
 * the cache.
 */
#include "kelu_components/platform/MediaCache.h"

#include "kelu_api/JsonDocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cmath>
#include <coroutine>
#include <optional>
#include <vector>

namespace kelu {

namespace {

const QString kIndexName = QStringLiteral("index.json");
const QString kLockName = QStringLiteral(".lock");

// Extensions kept on stored files, so players and image readers see a familiar name.
const QStringList kSafeExtensions = {"mp4", "m4v", "mov", "webm", "mkv",  "mp3", "m4a",  "aac",
                                     "wav", "ogg", "png", "jpg",  "jpeg", "gif", "webp", "svg"};

qint64 toMs(const QDateTime& t) {
    return t.toMSecsSinceEpoch();
}

// A count, size or time of the index: a whole number from 0 up to 2^53 (beyond that a JSON
// number is no longer exact); anything else is not one this cache wrote.
std::optional<qint64> indexNumber(const std::optional<JsonElement>& value) {
    constexpr double kLargest = 9007199254740992.0; // 2^53
    const std::optional<double> read = value ? value->number() : std::nullopt;
    if (!read)
        return std::nullopt;
    const double number = *read;
    // The range test is negated as a whole so that NaN fails it too; -1 and 12.5 are refused as
    // well.
    if (!(number >= 0 && number <= kLargest) || number != std::floor(number))
        return std::nullopt;
    return qint64(number);
}

// Why a finished transfer cannot be stored, or "" when its body is complete.
QString transferError(QNetworkReply* reply, qint64 received) {
    if (reply->error() != QNetworkReply::NoError)
        return QStringLiteral("media download failed");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 206 answer carries just a part of the file, so it is refused although it counts as a
    // success. A reply without a status reads as 0 and fails here too.
    if (status < 200 || status >= 300 || status == 206)
        return QStringLiteral("media download failed with status %1").arg(status);
    // A body shorter than announced is a cut-off transfer (unless it was re-encoded).
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").toLower();
    const bool encoded = !encoding.isEmpty() && encoding != "identity";
    // Without an announced length there is nothing to compare, and the body passes this check.
    if (length.isValid() && !encoded && length.toLongLong() != received)
        return QStringLiteral("media download was cut off");
    // A service in trouble can answer 200 with an error page: only media is kept.
    if (received == 0)
        return QStringLiteral("media download is empty");
    // Cuts off parameters, so "Video/MP4; codecs=x" is compared as "video/mp4".
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader)
                             .toString()
                             .section(u';', 0, 0)
                             .trimmed()
                             .toLower();
    const bool media = type.startsWith(u"video/") || type.startsWith(u"audio/") ||
                       type.startsWith(u"image/") || type == u"application/octet-stream" ||
                       type == u"binary/octet-stream";
    if (!media)
        return QStringLiteral("media download is not media (%1)")
            .arg(type.isEmpty() ? QStringLiteral("no content type") : type);
    return {};
}

// Needs a target as well as a 3xx status: a 304 without one is no redirect, and transferError then
// refuses it by its status.
bool isRedirect(const QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400 &&
           reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

} // namespace

// One download in progress, shared by every caller that asks for its URL.
struct MediaCache::InFlight {
    QUrl url;
    QString key;
    QString fileName;
    // The request under way; replaced at each redirect and null once the last one has finished.
    QNetworkReply* reply = nullptr;
    // Writes beside the final name until commit, so an entry being refreshed keeps its old file
    // meanwhile.
    std::unique_ptr<QSaveFile> file;
    // Body bytes taken so far, without the bodies of redirects.
    qint64 received = 0;
    int redirects = 0;
    QString failure; // set when the transfer is refused on the way
    bool done = false;
    QString path;
    QString error;
    // Suspended download calls, resumed by settle.
    std::vector<std::coroutine_handle<>> waiters;
};

namespace {

// A class with its own constructor: GCC 12 destroys an aggregate temporary awaiter twice.
struct FlightAwaiter {
    explicit FlightAwaiter(std::shared_ptr<MediaCache::InFlight> f)
        : flight(std::move(f)) {}
    std::shared_ptr<MediaCache::InFlight> flight;
    // A flight that is already settled must not suspend its caller, since settle resumes the
    // waiters once and nobody would wake a later one.
    bool await_ready() const noexcept { return flight->done; }
    void await_suspend(std::coroutine_handle<> handle) { flight->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

} // namespace

MediaCache::MediaCache(const QString& folder, QNetworkAccessManager& network,
                       MediaCacheOptions options, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_options(std::move(options)) {
    QDir dir(folder);
    // An empty path is refused because QDir would take it as the current directory.
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral(".")))
        throw MediaCacheError("media cache folder cannot be created");
    m_folder = dir.absolutePath();
    m_lock = std::make_unique<QLockFile>(dir.filePath(kLockName));
    // Does not wait: a folder held by another cache fails at once. Two caches on one folder would
    // overwrite each other's index and sweep each other's files.
    if (!m_lock->tryLock(0))
        throw MediaCacheError("media cache folder is in use by another cache");
    // The index must be read before the sweep, which deletes every file with a cache name that no
    // entry holds.
    loadIndex();
    sweep();
}

MediaCache::~MediaCache() {
    // A copy, because settle removes each flight from m_inFlight during the loop.
    const auto flights = m_inFlight.values();
    for (const auto& flight : flights) {
        if (flight->reply) {
            // Disconnected before the abort, which emits finished and would otherwise run
            // finishDownload on a cache that is being destroyed.
            flight->reply->disconnect(this);
            flight->reply->abort();
            flight->reply->deleteLater();
            flight->reply = nullptr;
        }
        if (flight->file)
            flight->file->cancelWriting();
        flight->file.reset();
        // The waiting callers resume here, inside the destructor, and get this text as a
        // MediaCacheError.
        settle(flight, {}, QStringLiteral("media cache closed"));
    }
}

// This spelling is the map key, the input of the file name hash and the URL in the index. Changing
// it would make loadIndex refuse the entries already stored.
QString MediaCache::keyFor(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

void MediaCache::checkUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        throw MediaCacheError("only http and https URLs can be cached");
}

// A path ending in "Clip.MP4" gives 64 hex digits and ".mp4"; an extension outside the list gives
// the digits alone. The hash covers the query too, so URLs that differ in their query get separate
// files.
QString MediaCache::fileNameFor(const QUrl& url) {
    const QByteArray hash =
        QCryptographicHash::hash(keyFor(url).toUtf8(), QCryptographicHash::Sha256).toHex();
    QString name = QString::fromLatin1(hash);
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    if (kSafeExtensions.contains(suffix))
        name += '.' + suffix;
    return name;
}

qint64 MediaCache::totalBytes() const {
    qint64 total = 0;
    for (const auto& r : m_entries)
        total += r.size;
    return total;
}

// Compares the size and does not read the content, which keeps each lookup cheap.
bool MediaCache::fileIntact(const Record& record) const {
    const QFileInfo info(QDir(m_folder).filePath(record.fileName));
    return info.isFile() && info.isReadable() && info.size() == record.size;
}

MediaCacheEntry MediaCache::entryFor(const Record& record) const {
    MediaCacheEntry e;
    e.url = QUrl(record.key);
    e.localPath = QDir(m_folder).filePath(record.fileName);
    e.size = record.size;
    e.storedAt = QDateTime::fromMSecsSinceEpoch(record.storedAtMs, Qt::UTC);
    e.validUntil =
        QDateTime::fromMSecsSinceEpoch(record.storedAtMs + m_options.validityMs, Qt::UTC);
    // The last valid moment is included: stored at 1000 with a validity of 500, an entry is valid
    // at 1500 and expired at 1501.
    e.expired = toMs(m_options.now()) > record.storedAtMs + m_options.validityMs;
    return e;
}

// An expired entry is returned as well, marked as such, and the caller decides what to do with it.
// A URL that cannot be cached is a miss here, not an error.
std::optional<MediaCacheEntry> MediaCache::lookup(const QUrl& url) {
    try {
        checkUrl(url);
    } catch (const MediaCacheError&) {
        return std::nullopt;
    }
    auto it = m_entries.find(keyFor(url));
    if (it == m_entries.end())
        return std::nullopt;
    // The file was deleted, cut or replaced from outside, so the entry goes and the next fetch
    // downloads it again.
    if (!fileIntact(*it)) {
        removeRecord(it.key());
        saveIndex();
        return std::nullopt;
    }
    // A hit counts as a use, and the index is rewritten so that the eviction order survives a
    // restart.
    it->lastUse = ++m_useCounter;
    const MediaCacheEntry entry = entryFor(*it);
    saveIndex();
    return entry;
}

// The URL is taken by value because the coroutine may run on after the caller's argument is gone.
QCoro::Task<QString> MediaCache::fetch(QUrl url) {
    checkUrl(url);
    // An expired entry stays in place while its replacement loads. If that download fails, the
    // caller gets the error and the old entry remains.
    if (auto entry = lookup(url); entry && !entry->expired)
        co_return entry->localPath;
    co_return co_await download(std::move(url));
}

// Goes to the network even when a valid entry exists, but joins a transfer already running for the
// same key.
QCoro::Task<QString> MediaCache::download(QUrl url) {
    checkUrl(url);
    std::shared_ptr<InFlight> flight = m_inFlight.value(keyFor(url));
    if (!flight)
        flight = startDownload(url);
    // Only the shared flight is used after the wait: the cache may be gone by then.
    // Named: GCC 12 destroys a braced temporary awaiter twice.
    FlightAwaiter awaiter{flight};
    co_await awaiter;
    if (!flight->error.isEmpty())
        throw MediaCacheError(flight->error.toStdString());
    // A copy: QCoro moves from a non-const lvalue given to co_return, and other callers
    // still read this path.
    co_return QString(flight->path);
}

std::shared_ptr<MediaCache::InFlight> MediaCache::startDownload(const QUrl& url) {
    auto flight = std::make_shared<InFlight>();
    flight->url = url;
    flight->key = keyFor(url);
    flight->fileName = fileNameFor(url);
    flight->file = std::make_unique<QSaveFile>(QDir(m_folder).filePath(flight->fileName));
    if (!flight->file->open(QIODevice::WriteOnly))
        throw MediaCacheError("media cache file cannot be written");

    // Registered after the file has opened, so a failed open leaves no flight behind that later
    // callers would join and wait on forever.
    m_inFlight.insert(flight->key, flight);
    sendRequest(flight, url);
    return flight;
}

// Redirects are followed here rather than by Qt: each target is checked, and the limit holds
// (Qt's own following can run a loop well past it with requests on parallel connections).
void MediaCache::sendRequest(const std::shared_ptr<InFlight>& flight, const QUrl& url) {
    QNetworkRequest request(url);
    // Media hosts get no credentials of any kind.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* reply = m_network.get(request);
    flight->reply = reply;

    // The handlers do not own the flight; m_inFlight and the waiting callers do.
    std::weak_ptr<InFlight> weak = flight;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, weak] {
        auto f = weak.lock();
        if (!f || !f->file)
            return;
        // Read before the redirect test, so that the body of a redirect is drained and dropped
        // instead of landing in the media file.
        const QByteArray chunk = reply->readAll();
        if (isRedirect(reply))
            return;
        f->received += chunk.size();
        // Checked at each chunk, so an oversized transfer ends on the way. A body of exactly
        // maxBytes passes.
        if (f->received > m_options.maxBytes) {
            // Set before the abort, because the abort leads to finishDownload, which reads the
            // reason and closes the file.
            f->failure = QStringLiteral("media file is larger than the cache");
            reply->abort();
            return;
        }
        if (f->file->write(chunk) != chunk.size()) {
            f->failure = QStringLiteral("media cache file cannot be written");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, weak] {
        if (auto f = weak.lock())
            finishDownload(f);
    });
}

void MediaCache::finishDownload(const std::shared_ptr<InFlight>& flight) {
    QNetworkReply* reply = flight->reply;
    flight->reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    QString error = flight->failure;
    // Handled ahead of transferError, which would refuse any 3xx status.
    if (error.isEmpty() && reply->error() == QNetworkReply::NoError && isRedirect(reply)) {
        // A target may be relative, so it is resolved against the URL that answered, which after
        // earlier redirects is not flight->url.
        const QUrl target = reply->url().resolved(
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        const QString scheme = target.scheme().toLower();
        // With a limit of 2, two redirects are followed and the third fails.
        if (++flight->redirects > m_options.maxRedirects)
            error = QStringLiteral("media download failed after too many redirects");
        else if (scheme != u"http" && scheme != u"https")
            error = QStringLiteral("media download redirected to a refused URL");
        else {
            // The same flight and file carry on with the new request, so the waiting callers
            // notice nothing.
            sendRequest(flight, target);
            return;
        }
    }
    if (error.isEmpty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > 0) {
        // Bytes no readyRead call has taken still belong to the body, and must be counted before
        // transferError compares the length.
        const QByteArray rest = reply->readAll();
        flight->received += rest.size();
        if (flight->file->write(rest) != rest.size())
            error = QStringLiteral("media cache file cannot be written");
    }
    if (error.isEmpty())
        error = transferError(reply, flight->received);
    // The commit puts the finished file under its final name, replacing an older one in a single
    // step.
    if (error.isEmpty() && !flight->file->commit())
        error = QStringLiteral("media cache file cannot be written");
    if (!error.isEmpty())
        flight->file->cancelWriting();
    flight->file.reset();

    QString path;
    if (error.isEmpty()) {
        // Recorded before settle, so a resumed caller already finds the entry.
        store(flight->url, flight->fileName, flight->received);
        path = QDir(m_folder).filePath(flight->fileName);
    }
    settle(flight, path, error);
}

void MediaCache::settle(const std::shared_ptr<InFlight>& flight, const QString& path,
                        const QString& error) {
    // Removed before anyone resumes, so that a caller who retries at once starts a new download
    // instead of joining this finished one.
    m_inFlight.remove(flight->key);
    flight->done = true;
    flight->path = path;
    flight->error = error;
    // Moved to a local list because a resumed caller may destroy the cache; the loop touches no
    // member.
    auto waiters = std::move(flight->waiters);
    flight->waiters.clear();
    for (auto handle : waiters)
        handle.resume();
}

void MediaCache::store(const QUrl& url, const QString& fileName, qint64 size) {
    Record record;
    record.key = keyFor(url);
    record.fileName = fileName;
    record.size = size;
    record.storedAtMs = toMs(m_options.now());
    record.lastUse = ++m_useCounter;
    m_entries.insert(record.key, record);
    // The new entry is exempt, and the index is saved afterwards so that it lists what was kept.
    evict(record.key);
    saveIndex();
}

// With maxBytes 100 and sizes 60, 30 and a new 40, used in that order, the total of 130 drops to
// 70 once the 60 is removed, and the loop stops. It also stops when nothing but keepKey is left.
void MediaCache::evict(const QString& keepKey) {
    qint64 bytes = totalBytes();
    while (m_entries.size() > m_options.maxEntries || bytes > m_options.maxBytes) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it.key() != keepKey && (oldest == m_entries.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_entries.end())
            break;
        // The size is read first, since removeRecord erases the entry that oldest points to.
        bytes -= oldest->size;
        removeRecord(oldest.key());
    }
}

// Does not save the index, so that callers removing several entries write it once. A file that
// cannot be deleted loses its entry anyway, and the sweep of a later start tries again.
void MediaCache::removeRecord(const QString& key) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    QFile::remove(QDir(m_folder).filePath(it->fileName));
    m_entries.erase(it);
}

// A download in progress for this URL is left running and stores its file when it ends; the same
// holds for clear.
void MediaCache::discard(const QUrl& url) {
    const QString key = keyFor(url);
    if (!m_entries.contains(key))
        return;
    removeRecord(key);
    saveIndex();
}

void MediaCache::clear() {
    const auto keys = m_entries.keys();
    for (const auto& key : keys)
        removeRecord(key);
    saveIndex();
}

void MediaCache::loadIndex() {
    QFile file(QDir(m_folder).filePath(kIndexName));
    // With no index, as on a first run, or an unusable one, the cache starts empty and sweep then
    // deletes the files left without entries.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    const std::optional<JsonDocument> doc =
        JsonDocument::parse(std::string_view(text.data(), text.size()));
    if (!doc || !doc->root().isObject())
        return;
    const JsonElement root = doc->root();
    // A text member of another type reads as "", which the checks below then refuse.
    const auto member = [](const JsonElement& object, std::string_view key) {
        return object.find(key);
    };
    const auto number = [&](const JsonElement& object, std::string_view key, double fallback) {
        const std::optional<JsonElement> value = member(object, key);
        return value ? value->number().value_or(fallback) : fallback;
    };
    const auto string = [&](const JsonElement& object, std::string_view key) {
        const std::optional<JsonElement> value = member(object, key);
        const std::string_view text = value ? value->string() : std::string_view();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    };
    // A missing version reads as 0 and is refused like any other number but 1.
    if (number(root, "version", 0) != 1)
        return;
    const std::optional<qint64> useCounter = indexNumber(member(root, "useCounter"));
    if (!useCounter)
        return;
    m_useCounter = quint64(*useCounter);
    const std::optional<JsonElement> entries = member(root, "entries");
    std::vector<JsonElement> entryList;
    if (entries)
        entries->forEachElement([&entryList](const JsonElement& e) { entryList.push_back(e); });
    for (const JsonElement& o : entryList) {
        const std::optional<qint64> size = indexNumber(member(o, "size"));
        const std::optional<qint64> storedAt = indexNumber(member(o, "storedAt"));
        const std::optional<qint64> lastUse = indexNumber(member(o, "lastUse"));
        if (!size || !storedAt || !lastUse)
            continue;
        Record r;
        r.key = string(o, "url");
        r.fileName = string(o, "file");
        r.size = *size;
        r.storedAtMs = *storedAt;
        r.lastUse = quint64(*lastUse);
        // The index names URLs and files only as this cache would: anything else is not
        // trusted (a URL spelled otherwise would be an entry no lookup ever finds).
        const QUrl url(r.key);
        try {
            checkUrl(url);
        } catch (const MediaCacheError&) {
            continue;
        }
        if (r.key != keyFor(url) || r.fileName != fileNameFor(url) || !fileIntact(r))
            continue;
        // Keeps the counter at or above every loaded use: a counter of 5 and an entry used at 9
        // give 9, so the next use is 10 and ranks as newest.
        m_useCounter = std::max(m_useCounter, r.lastUse);
        m_entries.insert(r.key, r);
    }
    // The limits may be lower than when the index was written.
    evict({});
}

void MediaCache::saveIndex() {
    QJsonArray entries;
    for (const auto& r : std::as_const(m_entries)) {
        entries.append(QJsonObject{{"url", r.key},
                                   {"file", r.fileName},
                                   {"size", double(r.size)},
                                   {"storedAt", double(r.storedAtMs)},
                                   {"lastUse", double(r.lastUse)}});
    }
    const QJsonObject root{
        {"version", 1}, {"useCounter", double(m_useCounter)}, {"entries", entries}};
    // The old index stays whole until the commit replaces it.
    QSaveFile file(QDir(m_folder).filePath(kIndexName));
    if (!file.open(QIODevice::WriteOnly))
        return; // an index that cannot be written only costs hits on the next run
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit();
}

void MediaCache::sweep() {
    // Files this cache names (a 64-digit hash, maybe with a suffix) that no entry holds are
    // leftovers of an interrupted write or of a lost index; other files are left alone.
    static const QRegularExpression ours(QStringLiteral("^[0-9a-f]{64}"));
    // The first pattern has no end anchor, so it also matches temporary names that QSaveFile
    // builds from a media file's name; this one covers those of the index.
    static const QRegularExpression indexTemp(QStringLiteral("^index\\.json\\..+"));
    QSet<QString> kept;
    for (const auto& r : std::as_const(m_entries))
        kept.insert(r.fileName);
    const QDir dir(m_folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (kept.contains(name))
            continue;
        if (ours.match(name).hasMatch() || indexTemp.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
    // Writes the index back without the entries that loading refused or evicted.
    saveIndex();
}

} // namespace kelu
