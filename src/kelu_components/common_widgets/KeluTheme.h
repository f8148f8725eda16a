#pragma once

#include "KeluThemeView.h"
#include "ViewProperties.h"
#include "kelu_components/state/Subscription.h"
#include "kelu_components/theme/ResolvedTheme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kelu {

class ModuleContext;

// The host's theme for QML, one per engine: colours, the fifteen text styles (a font and a
// colour each), the app bar and button looks, radii and shadows. A launch message that brings
// another theme emits the signal of each value it changes, so only what draws with those is
// evaluated again.
class KeluTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    KELU_VIEW_PROPERTIES(KeluThemeView, KELU_THEME_VIEW_FIELDS)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(qreal buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(qreal smallRadius READ smallRadius CONSTANT)
    Q_PROPERTY(qreal mediumRadius READ mediumRadius CONSTANT)
    Q_PROPERTY(qreal bigRadius READ bigRadius CONSTANT)

public:
    // A null context is accepted and leaves the default theme in place. The parameter has no
    // default value on purpose of construction: QML prefers a default constructor over create(),
    // so a default here would make the engine bypass the context lookup.
    explicit KeluTheme(ModuleContext* context, QObject* parent = nullptr);
    // The QML engine calls this to make its singleton and takes ownership of the result, which is
    // why no parent is passed.
    static KeluTheme* create(QQmlEngine* engine, QJSEngine*);

    // What the pages draw with for a resolved theme.
    static KeluThemeView viewOf(const ResolvedTheme& theme);

    qreal buttonWidth() const { return 300; }
    qreal buttonHeight() const { return 50; }
    qreal smallRadius() const;
    qreal mediumRadius() const;
    qreal bigRadius() const;

    // A text style as a QML font (family resolved to a packaged font or the platform default).
    static QFont fontOf(const KeluTextStyle& style);
    // Its colour; styles without one use the default text colour.
    static QColor colorOf(const KeluTextStyle& style);

private:
    // Dereferences m_context without a check. The constructor keeps this valid by subscribing and
    // calling it only when the context is not null.
    void refresh();

    ModuleContext* m_context;
    state::Subscription m_subscription;
};

} // namespace kelu
