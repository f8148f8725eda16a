#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu {

const state::NotifierProvider<ModuleKeysManager>
    moduleKeysManagerProvider("moduleKeysManagerProvider");

namespace {
template<class T>
void keepUnlessGiven(T& field, const std::optional<T>& given) {
    if (given)
        field = *given;
}
template<class T>
void keepUnlessGiven(std::optional<T>& field, const std::optional<T>& given) {
    if (given)
        field = *given;
}
void keepUnlessGiven(HostCollection<nlohmann::json>& field,
                     const std::optional<nlohmann::json>& given) {
    if (given)
        field = HostCollection<nlohmann::json>::of(*given);
}
} // namespace

void ModuleKeysManager::updateModuleKeys(const ModuleKeysUpdate& update) {
    ModuleKeys next = state();
    next.apiKey = update.apiKey.value_or(QString());
    next.userId = update.userId.value_or(QString());
    next.workoutCategories = update.workoutCategories
                                 ? HostCollection<nlohmann::json>::of(*update.workoutCategories)
                                 : HostCollection<nlohmann::json>();
    next.dashboardItems = HostCollection<QStringList>::of(
        update.dashboardItems.value_or(ModuleKeys::defaultDashboardItems()));
    keepUnlessGiven(next.assessmentId, update.assessmentId);
    keepUnlessGiven(next.isAppBarTransparent, update.isAppBarTransparent);
    keepUnlessGiven(next.fontFamily, update.fontFamily);
    keepUnlessGiven(next.primaryColor, update.primaryColor);
    keepUnlessGiven(next.startingPage, update.startingPage);
    keepUnlessGiven(next.apiBaseUrl, update.apiBaseUrl);
    keepUnlessGiven(next.textTheme, update.textTheme);
    keepUnlessGiven(next.colorTheme, update.colorTheme);
    keepUnlessGiven(next.reliefId, update.reliefId);
    setState(std::move(next));
}

} // namespace kelu
