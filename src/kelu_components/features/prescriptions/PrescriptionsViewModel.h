#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu::prescriptions {

// The prescription list page's view of prescriptionsProvider. Holding it keeps the list alive
// (also while a prescription is open on top); the page's end releases it.
class PrescriptionsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // One entry per body segment, in the service's order: {label (in capitals), items}, each
    // item {prescribedExerciseId, title, imageUrl, index}, index being its prescription position.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
public:
    using ViewModel::ViewModel;

    QVariantList sections() const { return m_sections; }

    // Opens the prescription at `index` of the flattened list.
    Q_INVOKABLE void open(int prescribedExerciseId, int index);

protected:
    void bind() override;

private:
    QVariantList m_sections;
};

} // namespace kelu::prescriptions
