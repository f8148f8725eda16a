#pragma once

#include "kelu_components/platform/Clock.h"
#include "kelu_components/state/GuardSource.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// Tells a tap from a double tap on one control. A control without a double-tap action taps at
// once on every click, so two quick clicks are two taps. With one, a click waits out the
// double-tap interval on the module clock: a second click within it runs only the double-tap
// action, otherwise the wait ends in a tap.
class TapGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TapGesture(QObject* parent = nullptr);
    ~TapGesture() override;

    // One click of the control (a MouseArea's clicked, and its doubleClicked, which stands for
    // the second click). `hasDoubleTap`: whether the control has a double-tap action now.
    Q_INVOKABLE void click(bool hasDoubleTap);

    // How long a click waits for its second one: the platform's double-click interval.
    static int intervalMs();

signals:
    void tap();
    void doubleTap();

private:
    // Ends a waiting click as a tap.
    void flush();

    TimerHandle m_pending;
    bool m_waiting = false;
    state::GuardSource m_life; // a tap's action may destroy this gesture
};

} // namespace kelu
