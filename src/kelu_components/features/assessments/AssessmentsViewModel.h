#pragma once

#include "assessments_repository/AssessmentCategory.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace kelu {
class ModuleContext;
}

namespace kelu::assessment_catalogue {

// The catalogue screen's view of assessmentsProvider and assessmentsCounterProvider: which
// screen to show, the categories with their entries, the counter line, and the tap on an entry.
class AssessmentsViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // Each category: {heading (title case; empty for a category without a name), entries}; each
    // entry: {title, description, isComplete, imageUrl}.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(int completed READ completed NOTIFY counterChanged)
    Q_PROPERTY(int total READ total NOTIFY counterChanged)
    // "3/10 complete".
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
public:
    enum class Phase { Loading, Failed, Ready };
    Q_ENUM(Phase)

    explicit AssessmentsViewModel(QObject* parent = nullptr);
    ~AssessmentsViewModel() override;

    Phase phase() const { return m_phase; }
    QVariantList categories() const;
    int completed() const { return m_completed; }
    int total() const { return m_total; }
    QString counterText() const;

    // Counts a started assessment (for every tap), then opens the entry's assessment, else its
    // series, else nothing.
    Q_INVOKABLE void openEntry(int categoryIndex, int entryIndex);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void counterChanged();

private:
    void refresh();
    void refreshCounter();

    ModuleContext* m_context = nullptr;
    state::Subscription m_list;
    state::Subscription m_counter;
    Phase m_phase = Phase::Loading;
    std::vector<assessments_repository::AssessmentCategory> m_categories;
    int m_completed = 0;
    int m_total = 0;
};

} // namespace kelu::assessment_catalogue
