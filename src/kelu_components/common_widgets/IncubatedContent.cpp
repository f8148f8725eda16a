#include "IncubatedContent.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QtQml/qqmlinfo.h>

namespace kelu {

class IncubatedContent::Incubator : public QQmlIncubator {
public:
    explicit Incubator(IncubatedContent* owner)
        : QQmlIncubator(Asynchronous)
        , m_owner(owner) {}

protected:
    // In the tree (under whatever covers it) while it is being made, at this item's size.
    void setInitialState(QObject* object) override {
        QQmlIncubator::setInitialState(object);
        object->setParent(m_owner);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(m_owner);
            item->setSize(m_owner->size());
        }
    }

    void statusChanged(Status status) override {
        if (status == Ready || status == Error)
            m_owner->made(this);
    }

private:
    IncubatedContent* m_owner;
};

IncubatedContent::IncubatedContent(QQuickItem* parent)
    : QQuickItem(parent) {}

// The incubator goes first: it may hold the half-made content.
IncubatedContent::~IncubatedContent() {
    m_incubator.reset();
}

void IncubatedContent::setComponent(QQmlComponent* component) {
    changeProperty(this, m_component, component, &IncubatedContent::componentChanged,
                   &IncubatedContent::restart);
}

void IncubatedContent::setModel(QObject* model) {
    changeProperty(this, m_model, model, &IncubatedContent::modelChanged,
                   &IncubatedContent::restart);
}

void IncubatedContent::componentComplete() {
    QQuickItem::componentComplete();
    restart();
}

void IncubatedContent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item)
        m_item->setSize(newGeometry.size());
}

void IncubatedContent::drop() {
    // Clearing an incubation that has not begun costs nothing; one under way stops there.
    m_incubator.reset();
    setBusy(false);
    if (QQuickItem* old = m_item) {
        m_item = nullptr;
        old->setVisible(false);
        old->setParentItem(nullptr);
        old->deleteLater();
        emit itemChanged();
    }
}

// What was made goes at once (a failure replaces the content in the same frame); the new one
// starts on the next turn of the event loop, once every change of this turn is in: a page often
// changes its status and its component one after the other, and an incubation begun and then
// cleared is never taken off the engine's count of creations under way.
void IncubatedContent::restart() {
    drop();
    if (!isComponentComplete() || !m_component || m_startQueued)
        return;
    m_startQueued = true;
    QMetaObject::invokeMethod(this, &IncubatedContent::start, Qt::QueuedConnection);
}

void IncubatedContent::start() {
    m_startQueued = false;
    if (m_incubator || m_item || !m_component)
        return;
    QQmlContext* context = m_component->creationContext();
    if (!context)
        context = qmlContext(this);
    if (!context)
        return;
    m_incubator = std::make_unique<Incubator>(this);
    if (m_model)
        m_incubator->setInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(m_model.data())}});
    // Before the first object is made; an engine without an incubation controller makes it all
    // in create() and ends the busy state there.
    setBusy(true);
    m_component->create(*m_incubator, context);
}

void IncubatedContent::made(Incubator* incubator) {
    if (incubator != m_incubator.get())
        return;
    setBusy(false);
    if (incubator->isError()) {
        qmlWarning(this, incubator->errors());
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(incubator->object());
    if (!item) {
        qmlWarning(this) << "the content is not an Item";
        delete incubator->object();
        return;
    }
    m_item = item;
    emit itemChanged();
}

void IncubatedContent::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    setEnabled(!busy);
    emit busyChanged();
}

} // namespace kelu
