#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/navigation/PageRoute.h"
#include "kelu_components/features/dashboard/domain/DashboardTile.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// The dashboard's tiles for the host's dashboard items, kept current across launch messages.
class HealthDashboardViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Each tile: {item, title, subtitle, icon (a qrc URL text)}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
public:
    using ViewModel::ViewModel;

    QVariantList tiles() const;

    // The route a tile opens; an invalid route for an unknown item.
    Q_INVOKABLE static kelu::PageRoute routeFor(const QString& item);

protected:
    void bind() override;

private:
    QList<DashboardTile> m_tiles;
};

} // namespace kelu
