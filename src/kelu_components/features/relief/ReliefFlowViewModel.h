#pragma once

#include "kelu_api/models/relief/ReliefResponse.h"
#include "kelu_components/common_widgets/ViewModel.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::relief {

// The relief flow page's view of its controller: which step to show, and the calls that move
// the flow on. The controller outlives this object.
class ReliefFlowViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int reliefId READ reliefId WRITE setReliefId NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // The assessment, prescribed exercise or infographic the service chose.
    Q_PROPERTY(int pageId READ pageId NOTIFY changed)
public:
    // A response with a node but no page is a failure: there is nothing to show.
    enum class Phase { Loading, Failed, Assessment, Prescription, Infographic, Ended };
    Q_ENUM(Phase)

    using ViewModel::ViewModel;

    int reliefId() const { return m_reliefId; }
    void setReliefId(int id);
    Phase phase() const;
    int pageId() const;

    // An assessment step's answers: assessment id -> answer, both turned into text.
    Q_INVOKABLE void submitAnswers(const QVariantMap& values);
    // A prescription or infographic step is done: the next page, with no new answers.
    Q_INVOKABLE void moveOn();
    // Forgets this flow's answers and page and goes back to the welcome page.
    Q_INVOKABLE void tryAnotherMove();

protected:
    void bind() override;

private:
    int m_reliefId = 0;
    std::optional<ReliefResponse> m_response;
};

} // namespace kelu::relief
