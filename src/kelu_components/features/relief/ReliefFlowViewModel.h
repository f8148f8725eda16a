#pragma once

#include "ReliefFlowView.h"
#include "kelu_api/models/relief/ReliefResponse.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace kelu::relief {

// The relief flow page's view of its controller: which step to show, and the calls that move
// the flow on. The controller outlives this object.
class ReliefFlowViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_ID_PROPERTY(reliefId, setReliefId, 0)
    KELU_VIEW_PROPERTIES(ReliefFlowView, KELU_RELIEF_FLOW_VIEW_FIELDS)
public:
    // A response with a node but no page is a failure: there is nothing to show.
    enum class Phase { Loading, Failed, Assessment, Prescription, Infographic, Ended };
    Q_ENUM(Phase)

    explicit ReliefFlowViewModel(QObject* parent = nullptr);

    // What the page shows for the controller's status and response.
    static ReliefFlowView viewOf(AsyncStatus::Value status, const ReliefResponse* response);

    // An assessment step's answers: assessment id -> answer, both turned into text.
    Q_INVOKABLE void submitAnswers(const QVariantMap& values);
    // A prescription or infographic step is done: the next page, with no new answers.
    Q_INVOKABLE void moveOn();
    // Forgets this flow's answers and page and goes back to the welcome page.
    Q_INVOKABLE void tryAnotherMove();

protected:
    void bind() override;

private:
    std::optional<ReliefResponse> m_response;
};

} // namespace kelu::relief
