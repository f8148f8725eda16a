#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which screen a running session shows: none (not yet, or the session could not be built), the
// phase before a block, the count-down before an entry, the entry, or the end. In QML:
// SessionScreen.Phase, ...
namespace kelu::workout::SessionScreen {
Q_NAMESPACE
QML_ELEMENT

enum Value { None, Phase, ComingUp, Exercise, Complete };
Q_ENUM_NS(Value)

} // namespace kelu::workout::SessionScreen
