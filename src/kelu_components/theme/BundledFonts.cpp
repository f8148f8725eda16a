/*
 * Lists the font resources and loads them into Qt's font database, collecting the family names
 * that Qt reports for them.
 */
#include "kelu_components/theme/BundledFonts.h"

#include <QFontDatabase>

namespace kelu {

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
        const int id = QFontDatabase::addApplicationFont(file);
        // Qt returns -1 for a font it cannot load; skipping it lets the remaining files still
        // register.
        if (id < 0)
            continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            // Several weights can report the same family, so a name is kept once.
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

} // namespace kelu
