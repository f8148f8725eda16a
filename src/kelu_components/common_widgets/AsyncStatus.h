#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a page or component shows of a value it waits for: the placeholder while it loads, the
// value once there, the error state when it failed. In QML: AsyncStatus.Loading, ...
namespace kelu::AsyncStatus {
Q_NAMESPACE
QML_ELEMENT

enum Value { Loading, Ready, Failed };
Q_ENUM_NS(Value)

} // namespace kelu::AsyncStatus
