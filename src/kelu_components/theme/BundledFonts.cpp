#include "kelu_components/theme/BundledFonts.h"

#include <QFontDatabase>
#include <QResource>

namespace kelu {

namespace {

// A packaged font stored uncompressed is registered from the library's own resource data, in
// place: reading the five files into copies first (1.3 MB, every page touched) cost the
// start-up more than registering them did.
int addBundledFont(const QString& file) {
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size())));
    }
    return QFontDatabase::addApplicationFont(file);
}

} // namespace

QStringList bundledFontFiles() {
    return {
        QStringLiteral(":/kelu/assets/fonts/Inter-Regular.otf"),
        QStringLiteral(":/kelu/assets/fonts/Inter-Medium.otf"),
        QStringLiteral(":/kelu/assets/fonts/Inter-SemiBold.otf"),
        QStringLiteral(":/kelu/assets/fonts/Inter-Bold.otf"),
        QStringLiteral(":/kelu/assets/fonts/Inter-ExtraBold.otf"),
    };
}

QStringList registerBundledFonts() {
    QStringList families;
    for (const QString& file : bundledFontFiles()) {
        const int id = addBundledFont(file);
        if (id < 0)
            continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

} // namespace kelu
