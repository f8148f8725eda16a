#pragma once

#include "PrescriptionsSection.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::prescriptions {

// The prescription list page's view of prescriptionsProvider. Holding it keeps the list alive
// (also while a prescription is open on top); the page's end releases it.
class PrescriptionsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // One row per body segment, in the service's order (PrescriptionsSection), each with its
    // exercises as a list of its own (PrescriptionsListItem).
    KELU_LIST_PROPERTY(PrescriptionsSection, sections)
public:
    using ViewModel::ViewModel;

    // Opens the prescription at `index` of the flattened list.
    Q_INVOKABLE void open(qint64 prescribedExerciseId, int index);

protected:
    void bind() override;
};

} // namespace kelu::prescriptions
