#pragma once

#include "kelu_components/persistence/HostCollection.h"
#include "kelu_components/persistence/LaunchKeyRules.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>

// The launch parameters, one row per field in the record's order (lines end in a backslash, so
// a remark inside is a /* */ comment):
//   F(type, name, launch key, reading, rule, default)
// The launch key is the member of the launch message that carries the field ("theme.colors":
// member "colors" of the object "theme"); the reading is the JSON it must hold and the rule how
// a message changes the field (LaunchKeyRules.h); the default is the value before any message.
#define KELU_MODULE_KEYS_FIELDS(F)                                                                 \
    F(QString, apiKey, "apiKey", Text, Replaced, QString())                                        \
    F(QString, userId, "userId", Text, Replaced, QString())                                        \
    F(std::optional<qint64>, assessmentId, "assessmentId", Integer, Kept, std::nullopt)            \
    F(bool, isAppBarTransparent, "isAppBarTransparent", Boolean, Kept, false)                      \
    F(QString, fontFamily, "fontFamily", Text, Kept, QStringLiteral("Volte"))                      \
    F(QString, primaryColor, "primaryColor", Text, Kept, QStringLiteral("#3E66B9"))                \
    F(QString, startingPage, "startingPage", Text, Kept, QStringLiteral("directory"))              \
    F(QString, apiBaseUrl, "apiBaseUrl", Text, Kept, QString())                                    \
    F(kelu::HostJson, textTheme, "theme.text_styles", Object, Kept, kelu::HostJson())              \
    F(kelu::HostJson, colorTheme, "theme.colors", Object, Kept, kelu::HostJson())                  \
    F(kelu::HostJson, workoutCategories, "workout_categories", Array, Replaced, kelu::HostJson())  \
    F(std::optional<qint64>, reliefId, "reliefId", Integer, Kept, std::nullopt)                    \
    F(kelu::HostTexts, dashboardItems, "dashboard_items", TextArray, Listed,                       \
      kelu::HostTexts::of(kelu::ModuleKeys::defaultDashboardItems()))

namespace kelu {

using HostJson = HostCollection<nlohmann::json>; // an object or an array, or not set
using HostTexts = HostCollection<QStringList>;

#define KELU_MODULE_KEYS_MEMBER(type, name, key, reading, rule, initial) type name = initial;
#define KELU_MODULE_KEYS_EQUAL(type, name, key, reading, rule, initial)                            \
    &&launch_keys::sameValue(a.name, b.name)
#define KELU_MODULE_KEYS_KEY(type, name, key, reading, rule, initial) std::string_view(key),
#define KELU_MODULE_KEYS_COUNT(type, name, key, reading, rule, initial) +1

// The launch parameters the host sent; defaults before any launch message.
struct ModuleKeys {
    static QStringList defaultDashboardItems() {
        return {QStringLiteral("assessments"), QStringLiteral("prescriptions"),
                QStringLiteral("workout"), QStringLiteral("minis"), QStringLiteral("health-score")};
    }

    KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_MEMBER)

    // Every launch key the module reads, in the fields' order.
    static constexpr std::array<std::string_view, 0 KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_COUNT)>
        kLaunchKeys = {KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_KEY)};

    // Value equality over every field (collections by content).
    friend bool operator==(const ModuleKeys& a, const ModuleKeys& b) {
        return true KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_EQUAL);
    }
};

#undef KELU_MODULE_KEYS_MEMBER
#undef KELU_MODULE_KEYS_EQUAL
#undef KELU_MODULE_KEYS_KEY
#undef KELU_MODULE_KEYS_COUNT

} // namespace kelu
