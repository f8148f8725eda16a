/*
 * Loads one prescribed exercise for a QML page in a single pass. When QML has finished setting
 * properties, componentComplete finds the module context and starts load, which awaits the
 * repository and then the media cache. Success and failure both end in one changed signal, after
 * which the getters show the new data or a Failed status.
 */
#include "ExercisePreviewModel.h"

#include "kelu_components/platform/MediaCacheEntry.h"
#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/PrescriptionsRepositoryProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <QPointer>

namespace kelu {

ExercisePreviewModel::ExercisePreviewModel(QObject* parent)
    : QObject(parent) {}

ExercisePreviewModel::~ExercisePreviewModel() = default;

void ExercisePreviewModel::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    if (!m_context) {
        m_status = Failed;
        emit changed();
        return;
    }
    load();
}

QCoro::Task<void> ExercisePreviewModel::load() {
    // The model may be destroyed while either await is pending, so self is tested after each one
    // before a member is touched.
    QPointer<ExercisePreviewModel> self(this);
    try {
        auto repository = m_context->container().read(prescriptionsRepositoryProvider.cell());
        auto fetch = repository->getPrescribedExercise(m_id);
        const prescriptions::PrescribedExercise exercise = co_await fetch;
        if (!self)
            co_return;
        auto lookup = kelu::cachedFile(m_context->mediaCache(),
                                       QString::fromStdString(exercise.exerciseVideo()));
        // An empty entry is no failure: the status still becomes Ready and the media has no
        // cachedFile.
        const std::optional<MediaCacheEntry> entry = co_await lookup;
        if (!self)
            co_return;
        m_name = QString::fromStdString(exercise.name());
        m_media = ExerciseMedia::fromPrescribed(exercise, entry);
        m_status = Ready;
    } catch (...) {
        if (!self)
            co_return;
        m_status = Failed;
    }
    emit changed();
}

} // namespace kelu
