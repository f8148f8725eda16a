#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;

namespace kelu {

// Makes `component` a little in each frame (asynchronous incubation) as a child filling this
// item, handing it `model` as its initial `model` property before any of its bindings run, so
// the content reads the page's view-model through a typed `required property` instead of an
// outer id. A change of component or model throws away what was made or half made and starts
// again; a null component leaves nothing. `complete` is true once the content is whole.
//
// While the content is being made it is already in the tree under the placeholder, and `busy`
// is true: this item is disabled then, so a tap on the placeholder never reaches a half-made
// page beneath it (whose rows may not be laid out yet, a neighbour standing where a card is to
// go). Its own `enabled` is therefore not for its users to set.
class IncubatedContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(QObject* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY itemChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit IncubatedContent(QQuickItem* parent = nullptr);
    ~IncubatedContent() override;

    QQmlComponent* component() const { return m_component; }
    void setComponent(QQmlComponent* component);
    QObject* model() const { return m_model; }
    void setModel(QObject* model);
    QQuickItem* item() const { return m_item; }
    bool complete() const { return m_item != nullptr; }
    bool busy() const { return m_busy; }

signals:
    void componentChanged();
    void modelChanged();
    void itemChanged();
    void busyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Incubator;

    void restart();
    void start();
    void drop();
    void made(Incubator* incubator);
    void setBusy(bool busy);

    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_model;
    std::unique_ptr<Incubator> m_incubator;
    QPointer<QQuickItem> m_item;
    bool m_startQueued = false;
    bool m_busy = false;
};

} // namespace kelu
