// Opens a media cache whose index file holds arbitrary bytes, next to the stored files of a few
// known URLs. The cache must open, keep only entries it can serve (inside its bounds, each one
// found again by its URL, each file inside the folder and of its recorded size), and write an
// index that opens to the same entries.
#include "kelu_components/platform/MediaCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace kelu;

namespace {

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

struct Stored {
    const char* url;
    QByteArray bytes;
};

const std::array<Stored, 3> kStored = {{{"https://media.example/a.mp4", "video"},
                                        {"https://media.example/b.png", "png"},
                                        {"http://127.0.0.1:8080/c", "c"}}};

MediaCacheOptions options() {
    MediaCacheOptions o;
    o.maxEntries = 2;
    o.maxBytes = 8;
    o.now = [] { return QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC); };
    return o;
}

struct Rig {
    QNetworkAccessManager network;
    std::string folder;
};

Rig* rig = nullptr;

void removeFolder() {
    if (rig && !rig->folder.empty())
        std::filesystem::remove_all(rig->folder);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

// What the cache serves: every entry it counts must be found by one of the known URLs.
int checkServed(MediaCache& cache) {
    check(cache.entryCount() <= 2 && cache.totalBytes() <= 8);
    const QString folder = QFileInfo(cache.folder()).canonicalFilePath();
    int found = 0;
    for (const Stored& stored : kStored) {
        const auto entry = cache.lookup(QUrl(QString::fromLatin1(stored.url)));
        if (!entry)
            continue;
        ++found;
        const QFileInfo file(entry->localPath);
        check(file.canonicalPath() == folder);
        check(file.size() == stored.bytes.size() && entry->size == stored.bytes.size());
    }
    check(found == cache.entryCount());
    return found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept for the whole run on purpose.
    new QCoreApplication(*argc, *argv);
    rig = new Rig;
    // Memory-backed when there is one: the cache syncs its index to disk on every write.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/kelu-cache-index-fuzz-XXXXXX"));
    dir.setAutoRemove(false);
    check(dir.isValid());
    rig->folder = dir.path().toStdString();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QDir folder(QString::fromStdString(rig->folder));
    for (const Stored& stored : kStored)
        write(folder.filePath(MediaCache::fileNameFor(QUrl(QString::fromLatin1(stored.url)))),
              stored.bytes);
    write(folder.filePath(QStringLiteral("index.json")),
          QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    int served = 0;
    try {
        auto cache = std::make_unique<MediaCache>(folder.path(), rig->network, options());
        served = checkServed(*cache);
        cache.reset();
        // What it wrote opens to the same entries.
        MediaCache again(folder.path(), rig->network, options());
        check(again.entryCount() == served);
    } catch (const MediaCacheError&) {
        check(false); // a bad index is a miss, never a failure to open
    }
    return 0;
}
