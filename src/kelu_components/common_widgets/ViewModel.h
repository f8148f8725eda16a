#pragma once

#include "AsyncStatus.h"
#include "kelu_components/state/AsyncValue.h"
#include "kelu_components/state/Container.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace kelu {

class ModuleContext;

class Navigator;

// What a view-model needs from its module. A page's view-model finds them through the engine
// that draws it; a test gives them, and needs no QML engine.
struct ViewModelDependencies {
    ModuleContext* context = nullptr;
    // Where the page opens others; null: the module's current navigator.
    Navigator* navigator = nullptr;
};

// The base of an object a QML page creates to show one cell. Once the component is complete it
// finds the module instance of its engine, asks the subclass which cell to watch and how to map
// its value, and keeps that subscription until it goes (so the page's end releases the cell).
// `status` follows an async cell (loading, data, error); a plain cell is Ready unless reading it
// fails. Without a module instance the status is Failed.
//
// A page view-model declares what it shows as a record (ViewProperties.h: a typed property with
// its own change signal per field), names its cell in bind() and maps the value into that record
// with show(), and its lists into RecordListModel members. Name the base with its namespace
// (kelu::ViewModel): the QML type registrar does not resolve a bare base name from another
// namespace, and qmllint would then not know `status` and the rest.
//
//     class HealthScoreViewModel : public kelu::ViewModel {
//         Q_OBJECT
//         QML_ELEMENT
//         KELU_VIEW_PROPERTIES(HealthScoreView, KELU_HEALTH_SCORE_VIEW_FIELDS)
//     public:
//         using ViewModel::ViewModel;
//     protected:
//         void bind() override {
//             watch(healthScoreControllerProvider.cell(), [this](const HealthScoreState* data) {
//                 show(data ? viewOf(*data) : HealthScoreView());
//             });
//         }
//     };
//
// Made outside QML (a test), it is given its dependencies and start() does what the page's
// completion does:
//
//     HealthScoreViewModel model({.context = &context});
//     model.start();
//
// The map runs on every notification, after `status` is updated. It may return a bool saying
// whether anything it maps changed; `changed` is emitted when that or the status changed (a map
// returning nothing counts as a change), for view-models whose properties share that signal. A
// property the cell depends on (a URL, an id) calls rebind() when it changes: the new cell is
// subscribed before the old one is let go, and `changed` is emitted.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(kelu::AsyncStatus::Value status READ status NOTIFY statusChanged)

public:
    explicit ViewModel(QObject* parent = nullptr);
    explicit ViewModel(ViewModelDependencies dependencies, QObject* parent = nullptr);
    ~ViewModel() override;

    AsyncStatus::Value status() const { return m_status; }

    void classBegin() override {}
    void componentComplete() override;
    // Made outside QML: binds, as a page's completion does.
    void start() { componentComplete(); }

signals:
    void statusChanged();
    void changed();

protected:
    // Names the cell through one call of watch(); called on completion and on every rebind().
    // Watching nothing shows Ready with nothing mapped; throwing shows Failed.
    virtual void bind() = 0;

    // Watches a plain cell; `map` gets its value.
    template<class T, class F>
    void watch(const state::Cell<T>& cell, F map) {
        follow(cell, [map = std::move(map)](const T& value) mutable {
            return std::pair{AsyncStatus::Ready, mapped(map, value)};
        });
    }
    // Watches an async cell; `map` gets its data, or null while loading or after a failure.
    template<class T, class F>
    void watch(const state::Cell<state::AsyncValue<T>>& cell, F map) {
        follow(cell, [map = std::move(map)](const state::AsyncValue<T>& value) mutable {
            const AsyncStatus::Value status = value.hasError()  ? AsyncStatus::Failed
                                              : value.hasData() ? AsyncStatus::Ready
                                                                : AsyncStatus::Loading;
            const T* data = value.hasData() ? &*value.valueOrNull() : nullptr;
            return std::pair{status, mapped(map, data)};
        });
    }

    // Subscribes again, to the cell bind() names now; nothing before completion.
    void rebind();
    // Lets go of the cell. A subclass whose members the cell's end still needs calls it first
    // in its destructor.
    void unbind();

    // The module instance, once complete; null outside a module's engine.
    ModuleContext* context() const { return m_context; }
    state::Container* container() const;
    // Where this page opens others: the one given, else the module's current navigator; null
    // when there is none.
    Navigator* navigator() const;

    // Sets `member` to `value`; whether it changed (for a map's result).
    template<class V>
    static bool assign(V& member, V value) {
        if (member == value)
            return false;
        member = std::move(value);
        return true;
    }
    // Sets an identifier from the double QML holds it in (exact up to 2^53); whether it changed.
    static bool assignId(qint64& member, double id) {
        return assign(member, static_cast<qint64>(std::llround(id)));
    }

private:
    // Reads the cell and gives the status and whether the mapped members changed.
    using Refresh = std::function<std::pair<AsyncStatus::Value, bool>()>;

    template<class F, class V>
    static bool mapped(F& map, V&& value) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, V>>) {
            map(std::forward<V>(value));
            return true;
        } else {
            return static_cast<bool>(map(std::forward<V>(value)));
        }
    }

    template<class T, class F>
    void follow(const state::Cell<T>& cell, F fromValue) {
        state::Container& c = *container();
        m_refresh = [&c, cell, fromValue = std::move(fromValue)]() mutable {
            return fromValue(c.read(cell));
        };
        m_subscription = c.listenAny(cell, [this] { refresh(false); });
    }

    // Reads the cell again; after a rebind `changed` is emitted even when nothing mapped
    // changed, since what bind() sets aside from the cell may have.
    void refresh(bool rebound);
    void settle(AsyncStatus::Value status, bool changedAnyway);

    ViewModelDependencies m_given;
    ModuleContext* m_context = nullptr;
    bool m_complete = false;
    bool m_bindFailed = false;
    AsyncStatus::Value m_status = AsyncStatus::Loading;
    Refresh m_refresh;
    state::Subscription m_subscription;
};

} // namespace kelu

// A 64-bit identifier a page gives its view-model, naming the cell it watches: `qint64 name()`
// for C++, and for QML a double property `name` (qmllint 6.4 knows no 64-bit integer property,
// and a double holds an identifier exactly up to 2^53) whose setter binds again when the
// identifier changed. moc expands the macro. Declarations after it are public.
#define KELU_ID_PROPERTY(name, setter, initial)                                                    \
    Q_PROPERTY(double name READ name##Value WRITE setter NOTIFY name##Changed)                     \
public:                                                                                            \
    qint64 name() const {                                                                          \
        return m_##name;                                                                           \
    }                                                                                              \
    double name##Value() const {                                                                   \
        return static_cast<double>(m_##name);                                                      \
    }                                                                                              \
    void setter(double id) {                                                                       \
        if (!assignId(m_##name, id))                                                               \
            return;                                                                                \
        emit name##Changed();                                                                      \
        rebind();                                                                                  \
    }                                                                                              \
    Q_SIGNAL void name##Changed();                                                                 \
                                                                                                   \
private:                                                                                           \
    qint64 m_##name = initial;                                                                     \
                                                                                                   \
public:
