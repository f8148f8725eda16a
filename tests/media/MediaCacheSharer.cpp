// Another process on a shared media cache folder, for the folder tests: fetches every URL given
// (all at once) and prints one line per URL, "stored <url>" or "failed <url>: <error>". Exits 0
// when all were stored.
#include "kelu_components/platform/MediaCache.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

QCoro::Task<> fetchOne(kelu::MediaCache& cache, QUrl url, int* left, int* failed) {
    QString line;
    try {
        co_await cache.fetch(url);
        line = QStringLiteral("stored %1").arg(url.toString());
    } catch (const kelu::MediaCacheError& e) {
        line = QStringLiteral("failed %1: %2").arg(url.toString(), QString::fromUtf8(e.what()));
        ++*failed;
    }
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    if (--*left == 0)
        QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: media_cache_sharer FOLDER URL...\n");
        return 2;
    }
    QNetworkAccessManager network;
    kelu::MediaCache cache(args.front(), network);
    int left = int(args.size()) - 1;
    int failed = 0;
    std::vector<QCoro::Task<>> tasks;
    for (const QString& url : args.mid(1))
        tasks.push_back(fetchOne(cache, QUrl(url), &left, &failed));
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    if (left > 0 && app.exec() == 3)
        return 3;
    return failed == 0 ? 0 : 1;
}
