#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {
class ModuleContext;
}

namespace kelu::workout {

class WorkoutSessionController;

// What every session screen's model shares: the module instance it runs in, the session
// controller it calls, and leaving the session page.
class WorkoutSessionScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit WorkoutSessionScreenModel(QObject* parent = nullptr);
    ~WorkoutSessionScreenModel() override;

    void classBegin() override {}
    void componentComplete() override;

protected:
    // Runs once the model knows its module instance (not at all outside one).
    virtual void start() {}
    // What the platform's back does on this screen: what its own back (or close) button does.
    virtual void platformBack() = 0;
    ModuleContext* context() const { return m_context; }
    // Null outside a module instance, and when the session could not be built.
    WorkoutSessionController* controller() const;
    // The controller for the one action that ends this screen (forward, back or leaving): null
    // once an action was taken. The page replaces the screen a moment after the controller
    // publishes, so without this a quick second tap would move the session twice.
    WorkoutSessionController* controllerForAction();
    // Goes back `pages` pages: 1 leaves the session page, 2 the overview under it too. Also
    // the screen's one action.
    void leave(int pages);
    bool hasActed() const { return m_acted; }

private:
    ModuleContext* m_context = nullptr;
    bool m_acted = false;
};

} // namespace kelu::workout
