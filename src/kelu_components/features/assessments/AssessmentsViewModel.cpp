/*
 * Feeds the catalogue screen from two providers and opens the entry the user taps. Once QML has
 * completed the object, componentComplete() finds the module context and subscribes to the list
 * and the counter; refresh() and refreshCounter() then copy their values into members, which the
 * getters read. The position of a category or entry in the exposed list is also its position in
 * m_categories, and openEntry() relies on that to find what was tapped.
 */
#include "AssessmentsViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/domain/AssessmentEntryTarget.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

#include <QVariantMap>

namespace kelu::assessment_catalogue {

using assessments_repository::AssessmentCategory;
using assessments_repository::AssessmentInfo;

AssessmentsViewModel::AssessmentsViewModel(QObject* parent)
    : QObject(parent) {}

AssessmentsViewModel::~AssessmentsViewModel() = default;

void AssessmentsViewModel::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    // Without a module context nothing is subscribed: the phase stays Loading, the counter stays
    // 0/0 and openEntry() does nothing.
    if (!m_context)
        return;
    state::Container& container = m_context->container();
    m_list = container.listenAny(assessmentsProvider.cell(), [this] { refresh(); });
    m_counter =
        container.listenAny(assessmentsCounterProvider.cell(), [this] { refreshCounter(); });
    // Takes over the values present now, so the screen does not have to wait for the next change.
    // The subscriptions are members so that listening lasts beyond this method.
    refresh();
    refreshCounter();
}

void AssessmentsViewModel::refresh() {
    const auto& value = m_context->container().read(assessmentsProvider.cell());
    // Data is tested first, so a value that has it is shown as Ready whatever else it carries. The
    // other two branches clear the categories, which makes openEntry() reject indices from a list
    // no longer shown.
    if (value.hasData()) {
        m_phase = Phase::Ready;
        m_categories = *value.valueOrNull();
    } else if (value.hasError()) {
        m_phase = Phase::Failed;
        m_categories.clear();
    } else {
        m_phase = Phase::Loading;
        m_categories.clear();
    }
    emit changed();
}

// Has its own signal, so a new count does not make QML read the whole category list again.
void AssessmentsViewModel::refreshCounter() {
    const AssessmentsCounter counter =
        m_context->container().read(assessmentsCounterProvider.cell());
    m_completed = counter.completed;
    m_total = counter.total;
    emit counterChanged();
}

// Builds a new list on each read. Keep the order and include empty categories: sorting or
// filtering here would shift the indices that openEntry() receives.
QVariantList AssessmentsViewModel::categories() const {
    QVariantList out;
    for (const AssessmentCategory& category : m_categories) {
        QVariantList entries;
        for (const AssessmentInfo& info : category.assessmentInfos())
            entries << QVariantMap{
                {QStringLiteral("title"), QString::fromStdString(info.name())},
                {QStringLiteral("description"), QString::fromStdString(info.description())},
                {QStringLiteral("isComplete"), info.isComplete()},
                {QStringLiteral("imageUrl"), QString::fromStdString(info.thumbnailUrl())}};
        const QString name = QString::fromStdString(category.name());
        out << QVariantMap{
            {QStringLiteral("heading"), name.isEmpty() ? QString() : toTitleCase(name)},
            {QStringLiteral("entries"), entries}};
    }
    return out;
}

QString AssessmentsViewModel::counterText() const {
    return QStringLiteral("%1/%2 complete").arg(m_completed).arg(m_total);
}

void AssessmentsViewModel::openEntry(int categoryIndex, int entryIndex) {
    // Indices come from QML, so both are checked before use. With two categories, 0 and 1 are
    // accepted, and -1 and 2 return without counting a start.
    if (!m_context || categoryIndex < 0 || categoryIndex >= static_cast<int>(m_categories.size()))
        return;
    const auto& infos = m_categories[static_cast<std::size_t>(categoryIndex)].assessmentInfos();
    if (entryIndex < 0 || entryIndex >= static_cast<int>(infos.size()))
        return;
    const AssessmentEntryTarget target =
        AssessmentEntryTarget::of(infos[static_cast<std::size_t>(entryIndex)]);
    // Comes before the navigator lookup and the switch, so a valid tap is counted even when there
    // is no navigator or the entry opens nothing.
    m_context->container()
        .notifier(usageDataManagerProvider.notifier())
        .incrementAssessmentsStarted();
    ModuleScope* scope = ModuleScope::of(this);
    Navigator* navigator = scope ? scope->navigator() : nullptr;
    if (!navigator)
        return;
    switch (target.kind) {
    case AssessmentEntryTarget::Kind::Assessment:
        navigator->push(AssessmentRoutes::assessmentPage(target.id));
        break;
    case AssessmentEntryTarget::Kind::Series:
        navigator->push(AssessmentSeriesRoutes::assessmentSeriesPage(target.id));
        break;
    case AssessmentEntryTarget::Kind::Nothing:
        break;
    }
}

} // namespace kelu::assessment_catalogue
