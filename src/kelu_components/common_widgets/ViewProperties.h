#pragma once

// A view-model's exposed values, declared once as a record of Qt-typed fields and turned into
// typed properties with a change signal each, so a binding re-evaluates only when its own value
// changed:
//
//   #define KELU_HEALTH_SCORE_VIEW_FIELDS(F)
//       F(int, score, "", Local)
//       F(QString, scoreText, "", Local)
//
//   class HealthScoreView {
//   public:
//       KELU_RECORD(HealthScoreView, KELU_HEALTH_SCORE_VIEW_FIELDS)
//   };
//
//   class HealthScoreViewModel : public kelu::ViewModel {
//       Q_OBJECT
//       QML_ELEMENT
//       KELU_VIEW_PROPERTIES(HealthScoreView, KELU_HEALTH_SCORE_VIEW_FIELDS)
//       ...
//   };
//
// Each field `x` becomes `Q_PROPERTY(type x READ x NOTIFY xChanged)`, its getter and its signal
// (moc expands the macro, so QML and qmllint see them as written by hand). `view()` is the whole
// record; `show(next)` replaces it and emits the signal of each field that differs, after the
// record is in place (a handler reading another property sees the new values), and says whether
// anything changed. The fields are Qt types (QString, int, bool, double, QUrl, ...): what the
// page shows, already converted. A 64-bit identifier is a double field: qmllint 6.4 knows no
// qint64 property type, and a double holds an identifier exactly up to 2^53 (list roles may be
// qint64: they are not typed for qmllint).

#include "kelu_api/models/Record.h"

#include <utility>

#define KELU_VIEW_PROPERTY(type, name, key, rule)                                                  \
    Q_PROPERTY(type name READ name NOTIFY name##Changed)                                           \
public:                                                                                            \
    ::kelu::records::Get<type> name() const {                                                      \
        return m_view.name();                                                                      \
    }                                                                                              \
    Q_SIGNAL void name##Changed();

#define KELU_VIEW_EMIT(type, name, key, rule)                                                      \
    if (!(previous.name() == m_view.name()))                                                       \
        emit name##Changed();

#define KELU_VIEW_PROPERTIES(View, LIST)                                                           \
    LIST(KELU_VIEW_PROPERTY)                                                                       \
public:                                                                                            \
    const View& view() const {                                                                     \
        return m_view;                                                                             \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    bool show(View next) {                                                                         \
        if (next == m_view)                                                                        \
            return false;                                                                          \
        const View previous = std::exchange(m_view, std::move(next));                              \
        LIST(KELU_VIEW_EMIT)                                                                       \
        return true;                                                                               \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    View m_view;                                                                                   \
                                                                                                   \
public:
