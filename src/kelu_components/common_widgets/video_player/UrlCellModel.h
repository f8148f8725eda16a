#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleContext;

// The url property of a media component's model and its subscription to that URL's cell, kept
// from the moment the component is complete. A new URL subscribes to its cell before the old
// subscription goes, so a cell shared by both URLs is not dropped in between.
class UrlCellModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit UrlCellModel(QObject* parent = nullptr);
    ~UrlCellModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void urlChanged();

protected:
    // Listens to the cell of url() in `context`, calling refresh() on every change.
    virtual state::Subscription listen(ModuleContext& context) = 0;
    // Reads the cell of url() again.
    virtual void refresh() = 0;
    // The object is not in a module instance's engine, so there is no cell to show.
    virtual void showMissingContext() = 0;
    // Lets go of the cell; subclasses call it first on destruction, while refresh() still works.
    void unsubscribe() { m_subscription.reset(); }

private:
    void subscribe();

    QString m_url;
    bool m_complete = false;
    state::Subscription m_subscription;
};

} // namespace kelu
