#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/prescription/provider/PreviousPrescription.h"

#include <QString>

namespace kelu::prescriptions {

class PrescriptionPreview;

// What the prescription screen shows around its player: whether a double tap on previous leads
// anywhere, and the get-ready preview while it is open (its position, the next exercise's name
// and video, the count-down); closed, the preview's values are empty and its position is -1.
#define KELU_PRESCRIPTION_CONTENT_VIEW_FIELDS(F)                                                   \
    F(bool, hasPrevious, "", Local)                                                                \
    F(bool, previewOpen, "", Local)                                                                \
    F(int, previewIndex, "", Local)                                                                \
    F(QString, previewName, "", Local)                                                             \
    F(QString, previewVideoUrl, "", Local)                                                         \
    F(QString, previewTimerText, "", Local)

class PrescriptionContentView {
public:
    KELU_RECORD(PrescriptionContentView, KELU_PRESCRIPTION_CONTENT_VIEW_FIELDS)

    // A previous prescription needs both its position and its exercise; `preview` is the open
    // preview, or null.
    static PrescriptionContentView of(const PreviousPrescription& previous,
                                      const PrescriptionPreview* preview);
};

} // namespace kelu::prescriptions
