#pragma once

#include "kelu_components/platform/MediaCacheEntry.h"
#include "kelu_components/platform/MediaCacheError.h"
#include "kelu_components/platform/MediaCacheOptions.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace kelu {

// An on-disk cache of media files keyed by the full URL text.
//
// Files are named by the SHA-256 of the URL (plus a known media extension), never by a path taken
// from the URL. Downloads are written to a temporary file and renamed into place, so a crash or a
// cut-off transfer never leaves a half entry; leftovers are swept when the cache opens. A missing
// or unreadable index or data file is a miss. The folder belongs to one live instance (a lock
// file guards it) and persists across runs. Only http(s) URLs are fetched; requests carry no
// credentials and follow redirects only to http(s).
class MediaCache : public QObject {
    Q_OBJECT

public:
    // Throws MediaCacheError when the folder cannot be created or another instance holds it.
    MediaCache(const QString& folder, QNetworkAccessManager& network,
               MediaCacheOptions options = {}, QObject* parent = nullptr);
    ~MediaCache() override;

    // The stored entry for `url`, also when past its validity (see `expired`); nothing when
    // there is none or its file is gone. Counts as a use for eviction.
    std::optional<MediaCacheEntry> lookup(const QUrl& url);
    // The local path of a valid stored file, else downloads it. Throws MediaCacheError.
    QCoro::Task<QString> fetch(QUrl url);
    // Downloads `url` and stores it, replacing any entry; gives the local path. Concurrent calls
    // for one URL share one request. Throws MediaCacheError.
    QCoro::Task<QString> download(QUrl url);

    // Drops the entry for `url` and its file, so the next showing downloads it again; for a
    // stored file a player could not decode.
    void discard(const QUrl& url);
    // Drops every entry and its file.
    void clear();

    QString folder() const { return m_folder; }
    int entryCount() const { return int(m_entries.size()); }
    qint64 totalBytes() const;
    int inFlightCount() const { return int(m_inFlight.size()); }

    // The file name a URL is stored under (hash + safe extension); for tests and tools.
    static QString fileNameFor(const QUrl& url);

public:
    struct Record {
        QString key; // the full URL text
        QString fileName;
        qint64 size = 0;
        qint64 storedAtMs = 0;
        quint64 lastUse = 0; // use counter, for least-recently-used eviction
    };
    struct InFlight;

private:
    static void checkUrl(const QUrl& url);
    static QString keyFor(const QUrl& url);
    std::shared_ptr<InFlight> startDownload(const QUrl& url);
    void sendRequest(const std::shared_ptr<InFlight>& flight, const QUrl& url);
    void finishDownload(const std::shared_ptr<InFlight>& flight);
    void settle(const std::shared_ptr<InFlight>& flight, const QString& path, const QString& error);
    void store(const QUrl& url, const QString& fileName, qint64 size);
    void evict(const QString& keepKey);
    void removeRecord(const QString& key);
    MediaCacheEntry entryFor(const Record& record) const;
    bool fileIntact(const Record& record) const;
    void loadIndex();
    void saveIndex();
    void sweep();

    QString m_folder;
    QNetworkAccessManager& m_network;
    MediaCacheOptions m_options;
    std::unique_ptr<QLockFile> m_lock;
    QHash<QString, Record> m_entries;
    QHash<QString, std::shared_ptr<InFlight>> m_inFlight;
    quint64 m_useCounter = 0;
};

} // namespace kelu
