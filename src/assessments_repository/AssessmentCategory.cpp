/*
 * Makes changed copies of a catalogue category and hashes one over its id, name, order and
 * entries.
 */
#include "assessments_repository/AssessmentCategory.h"

#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments_repository {

// Works on a copy of m_fields, so this object keeps its values. A field added to the record needs
// its own replace line here.
AssessmentCategory AssessmentCategory::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.order, changes.order);
    records::replace(fields.assessmentInfos, changes.assessmentInfos);
    return AssessmentCategory(std::move(fields));
}

} // namespace kelu::assessments_repository

std::size_t std::hash<kelu::assessments_repository::AssessmentCategory>::operator()(
    const kelu::assessments_repository::AssessmentCategory& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.order(), v.assessmentInfos());
}
