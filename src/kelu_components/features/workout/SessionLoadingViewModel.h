#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {
class ModuleContext;
}

namespace kelu::workout {

// The loading page's view of the workout loader: waiting, failed, or done; when the workout
// arrives the page gives its place to the overview.
class SessionLoadingViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
public:
    enum class Phase { Loading, Failed, Ready };
    Q_ENUM(Phase)

    explicit SessionLoadingViewModel(QObject* parent = nullptr);
    ~SessionLoadingViewModel() override;

    Phase phase() const { return m_phase; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void refresh(bool notified);

    ModuleContext* m_context = nullptr;
    state::Subscription m_loader;
    Phase m_phase = Phase::Loading;
    bool m_replaced = false;
};

} // namespace kelu::workout
