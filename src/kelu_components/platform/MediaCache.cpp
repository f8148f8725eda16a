#include "kelu_components/platform/MediaCache.h"

#include "kelu_api/JsonDocument.h"
#include "kelu_components/platform/MediaLog.h"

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
// Held only around each read-modify-write of the index, never for a cache's life.
const QString kLockName = QStringLiteral(".index.lock");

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
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QSaveFile> file;
    qint64 received = 0;
    int redirects = 0;
    QString failure;          // set when the transfer is refused on the way
    bool writeFailed = false; // the failure is the folder's, not the transfer's
    bool done = false;
    QString path;
    QString error;
    MediaCacheError::Kind errorKind = MediaCacheError::Kind::Transfer;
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

// The index lock of one cache for one operation. `held` is false when another process kept it
// past the timeout or the folder refused the lock file; the caller then only reads.
class MediaCache::IndexLock {
public:
    explicit IndexLock(MediaCache& cache)
        : m_cache(cache) {
        if (!cache.m_lock)
            return;
        held = cache.m_lock->tryLock(cache.m_options.lockTimeoutMs);
        if (!held)
            error = cache.m_lock->error();
    }
    ~IndexLock() {
        if (held)
            m_cache.m_lock->unlock();
    }
    IndexLock(const IndexLock&) = delete;
    IndexLock& operator=(const IndexLock&) = delete;

    // The lock file could not be made: the folder is read-only or full.
    bool refused() const {
        return error == QLockFile::PermissionError || error == QLockFile::UnknownError;
    }

    bool held = false;
    QLockFile::LockError error = QLockFile::NoError;

private:
    MediaCache& m_cache;
};

MediaCache::MediaCache(const QString& folder, QNetworkAccessManager& network,
                       MediaCacheOptions options, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_options(std::move(options)) {
    QString reason;
    if (openFolder(folder, &reason))
        return;
    const QString asked = folder.isEmpty() ? QStringLiteral("(none)") : QDir(folder).absolutePath();
    m_privateFolder =
        std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kelu_media-XXXXXX")));
    QString privateReason;
    if (m_privateFolder->isValid() && openFolder(m_privateFolder->path(), &privateReason)) {
        reportUnavailable(
            QStringLiteral("media cache folder %1 cannot be used (%2); media is kept in a private "
                           "temporary folder for this run")
                .arg(asked, reason));
        return;
    }
    m_privateFolder.reset();
    m_folder.clear();
    m_lock.reset();
    m_entries.clear();
    reportUnavailable(QStringLiteral("media cache folder %1 cannot be used (%2), nor a temporary "
                                     "one; media streams from the network")
                          .arg(asked, reason));
}

bool MediaCache::openFolder(const QString& folder, QString* reason) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        *reason = QStringLiteral("it cannot be created");
        return false;
    }
    m_folder = dir.absolutePath();
    m_lock = std::make_unique<QLockFile>(dir.filePath(kLockName));
    m_entries.clear();
    IndexLock lock(*this);
    if (lock.refused()) {
        *reason = lock.error == QLockFile::PermissionError
                      ? QStringLiteral("it cannot be written")
                      : QStringLiteral("it is full or cannot be written");
        return false;
    }
    readIndex(true);
    if (!lock.held)
        return true; // another process is at the index: it has swept and is writing
    sweep();
    evict({});
    if (!writeIndex()) {
        *reason = QStringLiteral("its index cannot be written");
        return false;
    }
    return true;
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

void MediaCache::reportUnavailable(const QString& reason) {
    if (!m_unavailableReason.isEmpty())
        return;
    m_unavailableReason = reason;
    qCWarning(lcMedia).noquote() << reason;
    // Queued, so that whoever made the cache has connected by then.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit unavailable(reason); }, Qt::QueuedConnection);
}

QString MediaCache::storageFailure(const QString& what) const {
    return QStringLiteral("media cache folder %1 is full or cannot be written (%2); new media "
                          "streams from the network")
        .arg(m_folder, what);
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

int MediaCache::entryCount() {
    if (m_folder.isEmpty())
        return 0;
    readIndex(false);
    return int(m_entries.size());
}

qint64 MediaCache::totalBytes() {
    if (m_folder.isEmpty())
        return 0;
    readIndex(false);
    qint64 total = 0;
    for (const auto& r : std::as_const(m_entries))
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

std::optional<MediaCacheEntry> MediaCache::lookup(const QUrl& url) {
    try {
        checkUrl(url);
    } catch (const MediaCacheError&) {
        return std::nullopt;
    }
    if (m_folder.isEmpty())
        return std::nullopt;
    // The index is only ever replaced whole, so it is read without the lock; the lock (a file
    // made and removed, a cost on every picture a page shows the first time) is taken only to
    // record the use of an entry found. Without the lock (another process's turn ran long, or a
    // full disk) the entry is still given.
    const QString key = keyFor(url);
    readIndex(false);
    if (!m_entries.contains(key))
        return std::nullopt;
    IndexLock lock(*this);
    if (lock.held)
        readIndex(false); // what another cache wrote before we held the lock
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    if (!fileIntact(*it)) {
        if (lock.held) {
            removeRecord(it.key());
            writeIndex();
        }
        return std::nullopt;
    }
    const MediaCacheEntry entry = entryFor(*it);
    if (lock.held) {
        it->lastUse = ++m_useCounter;
        writeIndex();
    }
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
        throw MediaCacheError(flight->error.toStdString(), flight->errorKind);
    // A copy: QCoro moves from a non-const lvalue given to co_return, and other callers
    // still read this path.
    co_return QString(flight->path);
}

std::shared_ptr<MediaCache::InFlight> MediaCache::startDownload(const QUrl& url) {
    if (m_folder.isEmpty())
        throw MediaCacheError("media cache has no folder", MediaCacheError::Kind::Storage);
    auto flight = std::make_shared<InFlight>();
    flight->url = url;
    flight->key = keyFor(url);
    flight->fileName = fileNameFor(url);
    flight->file = std::make_unique<QSaveFile>(QDir(m_folder).filePath(flight->fileName));
    if (!flight->file->open(QIODevice::WriteOnly)) {
        reportUnavailable(storageFailure(flight->file->errorString()));
        throw MediaCacheError("media cache file cannot be written", MediaCacheError::Kind::Storage);
    }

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

    std::weak_ptr<InFlight> weak = flight;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, weak] {
        auto f = weak.lock();
        if (!f || !f->file)
            return;
        const QByteArray chunk = reply->readAll();
        if (isRedirect(reply))
            return;
        f->received += chunk.size();
        if (f->received > m_options.maxBytes) {
            f->failure = QStringLiteral("media file is larger than the cache");
            reply->abort();
            return;
        }
        if (f->file->write(chunk) != chunk.size()) {
            f->failure = QStringLiteral("media cache file cannot be written");
            f->writeFailed = true;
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
    if (error.isEmpty() && reply->error() == QNetworkReply::NoError && isRedirect(reply)) {
        const QUrl target = reply->url().resolved(
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        const QString scheme = target.scheme().toLower();
        if (++flight->redirects > m_options.maxRedirects)
            error = QStringLiteral("media download failed after too many redirects");
        else if (scheme != u"http" && scheme != u"https")
            error = QStringLiteral("media download redirected to a refused URL");
        else {
            sendRequest(flight, target);
            return;
        }
    }
    if (error.isEmpty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        flight->received += rest.size();
        if (flight->file->write(rest) != rest.size()) {
            error = QStringLiteral("media cache file cannot be written");
            flight->writeFailed = true;
        }
    }
    if (error.isEmpty())
        error = transferError(reply, flight->received);
    if (error.isEmpty()) {
        error = storeDownload(flight);
        if (!error.isEmpty())
            flight->writeFailed = true;
    }
    if (flight->file)
        flight->file->cancelWriting();
    flight->file.reset();
    if (flight->writeFailed)
        reportUnavailable(storageFailure(error));
    settle(flight, error.isEmpty() ? QDir(m_folder).filePath(flight->fileName) : QString(), error,
           flight->writeFailed ? MediaCacheError::Kind::Storage : MediaCacheError::Kind::Transfer);
}

// Puts a complete download in place and lists it; "" when it is stored. The file is renamed
// into place under the index lock, so no other cache sweeps it before it is listed, and listed
// only when what is on disk is exactly what arrived.
QString MediaCache::storeDownload(const std::shared_ptr<InFlight>& flight) {
    QSaveFile& file = *flight->file;
    // A buffered write fails only here on a full disk; the rename would keep the short file.
    if (!file.flush())
        return QStringLiteral("media cache file cannot be written (%1)").arg(file.errorString());
    IndexLock lock(*this);
    if (!lock.held)
        return QStringLiteral("media cache index is not available");
    readIndex(false);
    const QString path = QDir(m_folder).filePath(flight->fileName);
    if (!file.commit())
        return QStringLiteral("media cache file cannot be written (%1)").arg(file.errorString());
    flight->file.reset();
    const auto dropFile = [&] {
        m_entries.remove(flight->key);
        QFile::remove(path);
    };
    if (QFileInfo(path).size() != flight->received) {
        dropFile();
        writeIndex();
        return QStringLiteral("media cache file was not written whole");
    }
    Record record;
    record.key = flight->key;
    record.fileName = flight->fileName;
    record.size = flight->received;
    record.storedAtMs = toMs(m_options.now());
    record.lastUse = ++m_useCounter;
    m_entries.insert(record.key, record);
    evict(record.key);
    if (!writeIndex()) {
        // Not listed: the file goes too, and the index on disk is still the previous one.
        dropFile();
        return QStringLiteral("media cache index cannot be written");
    }
    return {};
}

void MediaCache::settle(const std::shared_ptr<InFlight>& flight, const QString& path,
                        const QString& error, MediaCacheError::Kind kind) {
    m_inFlight.remove(flight->key);
    flight->done = true;
    flight->path = path;
    flight->error = error;
    flight->errorKind = kind;
    auto waiters = std::move(flight->waiters);
    flight->waiters.clear();
    for (auto handle : waiters)
        handle.resume();
}

void MediaCache::evict(const QString& keepKey) {
    qint64 bytes = 0;
    for (const auto& r : std::as_const(m_entries))
        bytes += r.size;
    while (m_entries.size() > m_options.maxEntries || bytes > m_options.maxBytes) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it.key() != keepKey && (oldest == m_entries.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_entries.end())
            break;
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

void MediaCache::discard(const QUrl& url) {
    if (m_folder.isEmpty())
        return;
    IndexLock lock(*this);
    if (!lock.held)
        return; // the next failed showing tries again
    readIndex(false);
    const QString key = keyFor(url);
    if (!m_entries.contains(key))
        return;
    removeRecord(key);
    writeIndex();
}

void MediaCache::clear() {
    if (m_folder.isEmpty())
        return;
    IndexLock lock(*this);
    if (!lock.held)
        return;
    readIndex(false);
    const auto keys = m_entries.keys();
    for (const auto& key : keys)
        removeRecord(key);
    writeIndex();
}

// Replaces the entries with the index on disk (none when it is missing or not this cache's).
// Other caches on the folder write it too, so it is read before every use. `checkFiles` also
// drops entries whose file is missing or of another size (when opening; a lookup checks the
// one it gives).
void MediaCache::readIndex(bool checkFiles) {
    m_entries.clear();
    QFile file(QDir(m_folder).filePath(kIndexName));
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
    if (number(root, "version", 0) != 1)
        return;
    const std::optional<qint64> useCounter = indexNumber(member(root, "useCounter"));
    if (!useCounter)
        return;
    m_useCounter = std::max(m_useCounter, quint64(*useCounter));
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
        if (r.key != keyFor(url) || r.fileName != fileNameFor(url) ||
            (checkFiles && !fileIntact(r)))
            continue;
        m_useCounter = std::max(m_useCounter, r.lastUse);
        m_entries.insert(r.key, r);
    }
}

// Under the index lock. Every step is checked: a short write or a failed flush leaves the
// previous index in place rather than a truncated one.
bool MediaCache::writeIndex() {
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
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Compact);
    QSaveFile file(QDir(m_folder).filePath(kIndexName));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
                         file.flush() && file.commit();
    if (!written) {
        const QString why = file.errorString();
        file.cancelWriting();
        reportUnavailable(storageFailure(QStringLiteral("index: ") + why));
        // What the other caches and the next run see is the index on disk: so do we.
        readIndex(false);
    }
    return written;
}

// Under the index lock.
void MediaCache::sweep() {
    // Files this cache names (a 64-digit hash, maybe with a suffix) that no entry holds are
    // leftovers of an interrupted write or of a lost index; other files are left alone. A file
    // is renamed into place and listed under the lock, so an unlisted stored name is an orphan;
    // a temporary one may be another process's download under way unless it has been left
    // untouched for a long time.
    static const QRegularExpression ours(QStringLiteral("^[0-9a-f]{64}"));
    static const QRegularExpression stored(QStringLiteral("^[0-9a-f]{64}(\\.[a-z0-9]+)?$"));
    static const QRegularExpression indexTemp(QStringLiteral("^index\\.json\\..+"));
    QSet<QString> kept;
    for (const auto& r : std::as_const(m_entries))
        kept.insert(r.fileName);
    const QDir dir(m_folder);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : files) {
        const QString name = info.fileName();
        bool leftover = false;
        if (indexTemp.match(name).hasMatch())
            leftover = true; // the index is written under the lock
        else if (kept.contains(name) || !ours.match(name).hasMatch())
            leftover = false;
        else if (stored.match(name).hasMatch())
            leftover = true;
        else
            leftover = info.lastModified().msecsTo(now) >= m_options.leftoverAgeMs;
        if (leftover)
            QFile::remove(info.absoluteFilePath());
    }
}

} // namespace kelu
