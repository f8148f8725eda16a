#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleScope;
class Navigator;

// What a back button does: decided once, when the screen holding it is built. When the
// navigator could go back then, a tap pops one page; otherwise it leaves the module.
class GoBackAction : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
public:
    explicit GoBackAction(QObject* parent = nullptr);

    bool canGoBack() const { return m_canGoBack; }

    // Pops one page, or leaves the module when there was no earlier page when built.
    Q_INVOKABLE void trigger();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void canGoBackChanged();

private:
    QPointer<ModuleScope> m_scope;
    QPointer<Navigator> m_navigator;
    bool m_canGoBack = false;
};

} // namespace kelu
