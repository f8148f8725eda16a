#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// The url property of a media component's view-model: a new URL binds the view-model to that
// URL's cell (subscribed before the old one is let go, so a cell shared by both stays).
class UrlCellModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    using ViewModel::ViewModel;

    QString url() const { return m_url; }
    void setUrl(const QString& url);

signals:
    void urlChanged();

private:
    QString m_url;
};

} // namespace kelu
