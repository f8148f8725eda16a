#pragma once

#include "kelu_components/platform/VideoController.h"

#include <QtQml/qqml.h>

namespace kelu {

// VideoController as a QML type, so bindings to its properties and calls to its operations are
// typed. Controllers are made by the module's C++ code only.
struct VideoControllerForeign {
    Q_GADGET
    QML_FOREIGN(kelu::VideoController)
    QML_NAMED_ELEMENT(VideoController)
    QML_UNCREATABLE("A VideoController is made by the module's C++ code")
};

} // namespace kelu
