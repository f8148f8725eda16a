#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which answer control an assessment takes. NoAnswers: a control that picks from values, for an
// assessment that offers none. In QML: AnswerControl.DropDown, ...
namespace kelu::assessment::AnswerControl {
Q_NAMESPACE
QML_ELEMENT

enum Value { DropDown, VideoSlider, MultipleChoice, DiscreteSlider, NoAnswers };
Q_ENUM_NS(Value)

} // namespace kelu::assessment::AnswerControl
