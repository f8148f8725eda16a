#pragma once

#include <QString>
#include <QVariant>

namespace kelu {

// One call on a method channel: the method's name and its single argument (null when none).
struct MethodCall {
    QString method;
    QVariant arguments;

    bool operator==(const MethodCall&) const = default;
};

} // namespace kelu
