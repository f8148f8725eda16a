#include "SignalConnections.h"

#include <QMetaMethod>

namespace kelu {

namespace {

// QObject keeps the question protected; a member pointer taken through a subclass asks it of
// any object without pretending the object is of that subclass.
struct Access : QObject {
    using QObject::isSignalConnected;
};
constexpr bool (QObject::*kIsSignalConnected)(const QMetaMethod&) const =
    &Access::isSignalConnected;

} // namespace

bool SignalConnections::isConnected(QObject* object, const QString& signalName) const {
    if (!object)
        return false;
    const QMetaObject* meta = object->metaObject();
    const QByteArray name = signalName.toLatin1();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name &&
            (object->*kIsSignalConnected)(method))
            return true;
    }
    return false;
}

} // namespace kelu
