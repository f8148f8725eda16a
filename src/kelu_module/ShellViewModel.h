#pragma once

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleContext;

// The application shell: title, locale and the navigator, which is created anew (with every
// open page dropped) exactly when the start page of the launch parameters changes.
class ShellController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QString identityKey READ identityKey NOTIFY navigatorChanged)
    Q_PROPERTY(kelu::Navigator* navigator READ navigator NOTIFY navigatorChanged)
public:
    explicit ShellController(QObject* parent = nullptr);
    ~ShellController() override;

    QString title() const { return QStringLiteral("KELU SDK Module"); }
    QString locale() const { return QStringLiteral("en_US"); }
    QString identityKey() const { return m_identityKey; }
    Navigator* navigator() const { return m_navigator; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void navigatorChanged();

private:
    void rebuild();

    ModuleContext* m_context = nullptr;
    QString m_identityKey;
    Navigator* m_navigator = nullptr;
    state::Subscription m_inputs;
};

} // namespace kelu
