#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kelu {

// One text style of the theme. `family` keeps the package-qualified name the host's font maps to
// ("packages/kelu_components/<font>"); an empty family means the platform's default font.
struct KeluTextStyle {
    static inline const QString kPackagePrefix = QStringLiteral("packages/kelu_components/");
    // The family of the component package that is bundled with the module.
    static inline const QString kPackagedFamily = QStringLiteral("packages/kelu_components/Volte");
    // The bundled font drawn for kPackagedFamily.
    static inline const QString kBundledFontFamily = QStringLiteral("Inter");

    QString family;
    int weight = 400;
    std::optional<int> size;
    std::optional<QColor> color;

    // The font family to draw with: the bundled font for the packaged family, otherwise empty
    // (no such packaged font, so the platform's default font is used).
    QString resolvedFamily() const;

    KeluTextStyle withColor(const QColor& newColor) const;
    KeluTextStyle withFamily(const QString& newFamily) const;

    bool operator==(const KeluTextStyle&) const = default;
};

} // namespace kelu
