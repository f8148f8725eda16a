#include "NextAssessmentModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::assessment {

NextAssessmentModel::NextAssessmentModel(QObject* parent)
    : QObject(parent) {}

NextAssessmentModel::~NextAssessmentModel() = default;

void NextAssessmentModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId)
        return;
    m_assessmentId = id;
    emit assessmentIdChanged();
    if (m_complete)
        subscribe();
}

void NextAssessmentModel::componentComplete() {
    m_complete = true;
    m_context = ModuleContext::fromObject(this);
    subscribe();
}

void NextAssessmentModel::subscribe() {
    if (!m_context)
        return;
    m_subscription = m_context->container().listenAny(nextAssessmentIdProvider(m_assessmentId),
                                                      [this] { refresh(); });
    refresh();
}

void NextAssessmentModel::refresh() {
    m_next = m_context->container().read(nextAssessmentIdProvider(m_assessmentId));
    emit changed();
}

void NextAssessmentModel::openNext() {
    if (!m_context || !m_next)
        return;
    const std::int64_t next = *m_next;
    m_context->container()
        .notifier(usageDataManagerProvider.notifier())
        .incrementAssessmentsStarted();
    ModuleScope* scope = ModuleScope::of(this);
    if (Navigator* navigator = scope ? scope->navigator() : nullptr)
        navigator->pushReplacement(AssessmentRoutes::assessmentPage(next));
}

} // namespace kelu::assessment
