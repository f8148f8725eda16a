#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <optional>

namespace kelu {

// The values of one launch message for ModuleKeysManager::updateModuleKeys; an empty optional
// is a value not given.
struct ModuleKeysUpdate {
    std::optional<QString> apiBaseUrl;
    std::optional<QString> apiKey;
    std::optional<qint64> assessmentId;
    std::optional<nlohmann::json> colorTheme;
    std::optional<QStringList> dashboardItems;
    std::optional<QString> fontFamily;
    std::optional<bool> isAppBarTransparent;
    std::optional<QString> primaryColor;
    std::optional<qint64> reliefId;
    std::optional<QString> startingPage;
    std::optional<nlohmann::json> textTheme;
    std::optional<QString> userId;
    std::optional<nlohmann::json> workoutCategories;
};

} // namespace kelu
