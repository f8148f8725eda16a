#pragma once

#include "kelu_components/platform/MediaCacheEntry.h"
#include "kelu_components/platform/MediaCacheError.h"
#include "kelu_components/platform/MediaCacheOptions.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace kelu {

// An on-disk cache of media files keyed by the full URL text.
//
// Files are named by the SHA-256 of the URL (plus a known media extension), never by a path taken
// from the URL. Downloads are written to a temporary file, checked against what arrived and
// renamed into place; only then is the entry listed. The index is rewritten the same way, so it
// is always either the old or the new one. A missing or unreadable index or data file is a miss.
//
// Several caches, in one process or in several, may share a folder: a lock file is held only
// around each read-modify-write of the index, and the index is read again each time, so each
// sees what the others stored. A folder that cannot be made or written is replaced by a private
// temporary folder for this instance; the host is told once (`unavailable` and a warning on
// kelu.media), as it is when stored files cannot be written later (a full disk), after which new
// media streams from the network. Only http(s) URLs are fetched; requests carry no credentials
// and follow redirects only to http(s).
class MediaCache : public QObject {
    Q_OBJECT

public:
    // Never throws for the folder: see above.
    MediaCache(const QString& folder, QNetworkAccessManager& network,
               MediaCacheOptions options = {}, QObject* parent = nullptr);
    ~MediaCache() override;

    // The stored entry for `url`, also when past its validity (see `expired`); nothing when
    // there is none or its file is gone. Counts as a use for eviction.
    std::optional<MediaCacheEntry> lookup(const QUrl& url);
    // The local path of a valid stored file, else downloads it. Throws MediaCacheError.
    QCoro::Task<QString> fetch(QUrl url);
    // Downloads `url` and stores it, replacing any entry; gives the local path. Concurrent calls
    // for one URL share one request. Throws MediaCacheError (Kind::Storage when the file arrived
    // but could not be kept).
    QCoro::Task<QString> download(QUrl url);

    // Drops the entry for `url` and its file, so the next showing downloads it again; for a
    // stored file a player could not decode.
    void discard(const QUrl& url);
    // Drops every entry and its file.
    void clear();

    // The folder in use: the one asked for, or the private one that replaced it (empty when
    // not even that could be made).
    QString folder() const { return m_folder; }
    // Why media is not being kept as asked (the folder refused, or a write failed); empty while
    // all is well.
    QString unavailableReason() const { return m_unavailableReason; }
    int entryCount();
    qint64 totalBytes();
    int inFlightCount() const { return int(m_inFlight.size()); }

    // The file name a URL is stored under (hash + safe extension); for tests and tools.
    static QString fileNameFor(const QUrl& url);

signals:
    // Once per cache, after the constructor has returned or when a write first fails: `reason`
    // names the folder and what went wrong.
    void unavailable(const QString& reason);

public:
    struct Record {
        QString key; // the full URL text
        QString fileName;
        qint64 size = 0;
        qint64 storedAtMs = 0;
        quint64 lastUse = 0; // use counter, for least-recently-used eviction
    };
    struct InFlight;
    class IndexLock;

private:
    static void checkUrl(const QUrl& url);
    static QString keyFor(const QUrl& url);
    bool openFolder(const QString& folder, QString* reason);
    std::shared_ptr<InFlight> startDownload(const QUrl& url);
    void sendRequest(const std::shared_ptr<InFlight>& flight, const QUrl& url);
    void finishDownload(const std::shared_ptr<InFlight>& flight);
    QString storeDownload(const std::shared_ptr<InFlight>& flight);
    void settle(const std::shared_ptr<InFlight>& flight, const QString& path, const QString& error,
                MediaCacheError::Kind kind = MediaCacheError::Kind::Transfer);
    void evict(const QString& keepKey);
    void removeRecord(const QString& key);
    MediaCacheEntry entryFor(const Record& record) const;
    bool fileIntact(const Record& record) const;
    void readIndex(bool checkFiles);
    bool writeIndex();
    void sweep();
    void reportUnavailable(const QString& reason);
    QString storageFailure(const QString& what) const;

    QString m_folder;
    QNetworkAccessManager& m_network;
    MediaCacheOptions m_options;
    std::unique_ptr<QLockFile> m_lock;
    // The folder used instead of one that cannot be written; removed with the cache.
    std::unique_ptr<QTemporaryDir> m_privateFolder;
    QHash<QString, Record> m_entries;
    QHash<QString, std::shared_ptr<InFlight>> m_inFlight;
    quint64 m_useCounter = 0;
    QString m_unavailableReason;
};

} // namespace kelu
