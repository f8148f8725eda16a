#include "kelu_api/models/assessments/Assessment.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

Assessment Assessment::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return Assessment({
        .id = r.requiredInt("id"),
        .partnerId = r.requiredInt("partner_id"),
        .label = r.requiredString("label"),
        .assessmentThumbnail = r.stringOr("assessment_thumbnail"),
        .assessmentVideo = r.stringOr("assessment_video"),
        .assessmentType = r.requiredEnum("assessment_type", &assessmentTypeFromText),
        .assessmentSeriesId = r.optionalInt("assessment_series_id"),
        .assessmentCategoryId = r.optionalInt("assessment_category_id"),
        .cues = r.requiredStringList("cues"),
        .description = r.requiredString("description"),
        .availableAssessmentValues =
            r.requiredRecordList<AvailableAssessmentValue>("available_assessment_values"),
        .isBilateral = r.requiredBool("is_bilateral"),
        .hasUserData = false,
        .assessmentQuestion = r.stringOr("assessment_question"),
        .answeringDirections = r.stringOr("answering_directions"),
        .subAssessmentOrder = r.intOr("sub_assessment_order", 0),
        .primaryAssessmentId = r.optionalInt("primary_assessment_id"),
    });
}

nlohmann::ordered_json Assessment::toJson() const {
    return {
        {"id", m_fields.id},
        {"partner_id", m_fields.partnerId},
        {"label", m_fields.label},
        {"assessment_thumbnail", m_fields.assessmentThumbnail},
        {"assessment_video", m_fields.assessmentVideo},
        {"assessment_type", toText(m_fields.assessmentType)},
        {"assessment_series_id", records::orNull(m_fields.assessmentSeriesId)},
        {"assessment_category_id", records::orNull(m_fields.assessmentCategoryId)},
        {"cues", m_fields.cues},
        {"description", m_fields.description},
        {"available_assessment_values", records::toJsonArray(m_fields.availableAssessmentValues)},
        {"is_bilateral", m_fields.isBilateral},
        {"assessment_question", m_fields.assessmentQuestion},
        {"answering_directions", m_fields.answeringDirections},
        {"sub_assessment_order", m_fields.subAssessmentOrder},
        {"primary_assessment_id", records::orNull(m_fields.primaryAssessmentId)},
    };
}

Assessment Assessment::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.partnerId, changes.partnerId);
    records::replace(fields.label, changes.label);
    records::replace(fields.assessmentThumbnail, changes.assessmentThumbnail);
    records::replace(fields.assessmentVideo, changes.assessmentVideo);
    records::replace(fields.assessmentType, changes.assessmentType);
    records::replace(fields.assessmentSeriesId, changes.assessmentSeriesId);
    records::replace(fields.assessmentCategoryId, changes.assessmentCategoryId);
    records::replace(fields.cues, changes.cues);
    records::replace(fields.description, changes.description);
    records::replace(fields.availableAssessmentValues, changes.availableAssessmentValues);
    records::replace(fields.isBilateral, changes.isBilateral);
    records::replace(fields.hasUserData, changes.hasUserData);
    records::replace(fields.assessmentQuestion, changes.assessmentQuestion);
    records::replace(fields.answeringDirections, changes.answeringDirections);
    records::replace(fields.subAssessmentOrder, changes.subAssessmentOrder);
    records::replace(fields.primaryAssessmentId, changes.primaryAssessmentId);
    return Assessment(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::Assessment>::operator()(
    const kelu::assessments::Assessment& v) const noexcept {
    return kelu::records::hashFields(
        v.id(), v.partnerId(), v.label(), v.assessmentThumbnail(), v.assessmentVideo(),
        v.assessmentType(), v.assessmentSeriesId(), v.assessmentCategoryId(), v.cues(),
        v.description(), v.availableAssessmentValues(), v.isBilateral(), v.hasUserData(),
        v.assessmentQuestion(), v.answeringDirections(), v.subAssessmentOrder(),
        v.primaryAssessmentId());
}
