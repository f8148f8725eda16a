#pragma once

#include "kelu_components/common_widgets/navigation/PageRoute.h"
#include "kelu_components/features/dashboard/domain/DashboardTile.h"
#include "kelu_components/state/Subscription.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleContext;

// The dashboard's tiles for the host's dashboard items, kept current across launch messages.
class HealthDashboardController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Each tile: {item, title, subtitle, icon (a qrc URL text)}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
public:
    explicit HealthDashboardController(QObject* parent = nullptr);
    ~HealthDashboardController() override;

    QVariantList tiles() const;

    // The route a tile opens; an invalid route for an unknown item.
    Q_INVOKABLE static kelu::PageRoute routeFor(const QString& item);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void tilesChanged();

private:
    void refresh();

    ModuleContext* m_context = nullptr;
    QList<DashboardTile> m_tiles;
    state::Subscription m_keys;
};

} // namespace kelu
