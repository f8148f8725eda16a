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
    // 64 bits, exact as a double up to 2^53.
    Q_PROPERTY(double reliefId READ reliefId WRITE setReliefId NOTIFY reliefIdChanged)
    KELU_VIEW_PROPERTIES(ReliefFlowView, KELU_RELIEF_FLOW_VIEW_FIELDS)
public:
    // A response with a node but no page is a failure: there is nothing to show.
    enum class Phase { Loading, Failed, Assessment, Prescription, Infographic, Ended };
    Q_ENUM(Phase)

    explicit ReliefFlowViewModel(QObject* parent = nullptr);

    double reliefId() const { return static_cast<double>(m_reliefId); }
    void setReliefId(double id);

    // What the page shows for the controller's status and response.
    static ReliefFlowView viewOf(AsyncStatus::Value status, const ReliefResponse* response);

    // An assessment step's answers: assessment id -> answer, both turned into text.
    Q_INVOKABLE void submitAnswers(const QVariantMap& values);
    // A prescription or infographic step is done: the next page, with no new answers.
    Q_INVOKABLE void moveOn();
    // Forgets this flow's answers and page and goes back to the welcome page.
    Q_INVOKABLE void tryAnotherMove();

signals:
    void reliefIdChanged();

protected:
    void bind() override;

private:
    std::int64_t m_reliefId = 0;
    std::optional<ReliefResponse> m_response;
};

} // namespace kelu::relief
