#pragma once

#include "DashboardTileRow.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/navigation/PageRoute.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// The dashboard's tiles for the host's dashboard items, kept current across launch messages.
class HealthDashboardViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // DashboardTileRow: item, title, subtitle, icon.
    KELU_LIST_PROPERTY(DashboardTileRow, tiles)
public:
    using ViewModel::ViewModel;

    // The route a tile opens; an invalid route for an unknown item.
    Q_INVOKABLE static kelu::PageRoute routeFor(const QString& item);

protected:
    void bind() override;
};

} // namespace kelu
