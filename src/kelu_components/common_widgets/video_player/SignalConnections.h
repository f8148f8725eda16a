#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kelu {

// Lets a component tell whether its user gave a handler for one of its signals (an optional
// action), which QML itself cannot ask.
class SignalConnections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // True when `signalName` (without arguments) of `object` has a handler or a connection.
    Q_INVOKABLE bool isConnected(QObject* object, const QString& signalName) const;
};

} // namespace kelu
