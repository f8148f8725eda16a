#pragma once

#include "AssessmentsListRow.h"
#include "AssessmentsView.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu::assessment_catalogue {

// The catalogue screen's view of assessmentsProvider: the entries of every category as one
// flat list with the categories' headings on their first rows, the counter line, and the tap
// on an entry.
class AssessmentsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(AssessmentsView, KELU_ASSESSMENTS_VIEW_FIELDS)
    // AssessmentsListRow: startsCategory, heading, hasEntry, title, description, isComplete,
    // imageUrl, category, entry.
    KELU_LIST_PROPERTY(AssessmentsListRow, rows)
public:
    using ViewModel::ViewModel;

    // Counts a started assessment (for every tap), then opens the entry's assessment, else its
    // series, else nothing.
    Q_INVOKABLE void openEntry(int categoryIndex, int entryIndex);

protected:
    void bind() override;

private:
    std::vector<assessments_repository::AssessmentCategory> m_categories;
};

} // namespace kelu::assessment_catalogue
