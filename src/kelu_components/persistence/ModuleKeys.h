#pragma once

#include "kelu_components/persistence/HostCollection.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <optional>

namespace kelu {

// The launch parameters the host sent; defaults before any launch message.
struct ModuleKeys {
    QString apiKey;
    QString userId;
    std::optional<qint64> assessmentId;
    bool isAppBarTransparent = false;
    QString fontFamily = QStringLiteral("Volte");
    QString primaryColor = QStringLiteral("#3E66B9");
    QString startingPage = QStringLiteral("directory");
    QString apiBaseUrl;
    HostCollection<nlohmann::json> textTheme;         // object, or not set
    HostCollection<nlohmann::json> colorTheme;        // object, or not set
    HostCollection<nlohmann::json> workoutCategories; // array, or not set
    std::optional<qint64> reliefId;
    HostCollection<QStringList> dashboardItems =
        HostCollection<QStringList>::of(defaultDashboardItems());

    static QStringList defaultDashboardItems() {
        return {QStringLiteral("assessments"), QStringLiteral("prescriptions"),
                QStringLiteral("workout"), QStringLiteral("minis"), QStringLiteral("health-score")};
    }

    // Value equality over every field (collections by content).
    friend bool operator==(const ModuleKeys& a, const ModuleKeys& b) {
        using J = HostCollection<nlohmann::json>;
        return a.apiKey == b.apiKey && a.userId == b.userId && a.assessmentId == b.assessmentId &&
               a.isAppBarTransparent == b.isAppBarTransparent && a.fontFamily == b.fontFamily &&
               a.primaryColor == b.primaryColor && a.startingPage == b.startingPage &&
               a.apiBaseUrl == b.apiBaseUrl && J::sameContent(a.textTheme, b.textTheme) &&
               J::sameContent(a.colorTheme, b.colorTheme) &&
               J::sameContent(a.workoutCategories, b.workoutCategories) &&
               a.reliefId == b.reliefId &&
               HostCollection<QStringList>::sameContent(a.dashboardItems, b.dashboardItems);
    }
};

} // namespace kelu
