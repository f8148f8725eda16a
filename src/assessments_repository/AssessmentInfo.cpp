#include "assessments_repository/AssessmentInfo.h"

#include "kelu_api/models/RecordSupport.h"

#include <tuple>

namespace kelu::assessments_repository {

AssessmentInfo AssessmentInfo::single(const assessments::Assessment& assessment) {
    return AssessmentInfo({
        .id = assessment.id(),
        .name = assessment.label(),
        .order = 0,
        .description = assessment.description(),
        .thumbnailUrl = assessment.assessmentThumbnail(),
        .isComplete = assessment.hasUserData(),
        .serieId = std::nullopt,
        .assessmentId = assessment.id(),
        .assessments = {},
    });
}

AssessmentInfo AssessmentInfo::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.order, changes.order);
    records::replace(fields.description, changes.description);
    records::replace(fields.thumbnailUrl, changes.thumbnailUrl);
    records::replace(fields.isComplete, changes.isComplete);
    records::replace(fields.serieId, changes.serieId);
    records::replace(fields.assessmentId, changes.assessmentId);
    records::replace(fields.assessments, changes.assessments);
    return AssessmentInfo(std::move(fields));
}

bool AssessmentInfo::operator==(const AssessmentInfo& other) const {
    const auto key = [](const Fields& f) {
        return std::tie(f.id, f.name, f.order, f.description, f.thumbnailUrl, f.isComplete,
                        f.serieId, f.assessmentId);
    };
    return key(m_fields) == key(other.m_fields);
}

} // namespace kelu::assessments_repository

std::size_t std::hash<kelu::assessments_repository::AssessmentInfo>::operator()(
    const kelu::assessments_repository::AssessmentInfo& v) const noexcept {
    // The same fields as ==.
    return kelu::records::hashFields(v.id(), v.name(), v.order(), v.description(), v.thumbnailUrl(),
                                     v.isComplete(), v.serieId(), v.assessmentId());
}
