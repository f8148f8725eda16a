#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which of its three layouts the pre-made sessions page shows: the empty text, the grid of every
// template, or the recommended list followed by the host's categories. In QML:
// SessionsLayout.Grid, ...
namespace kelu::workout::SessionsLayout {
Q_NAMESPACE
QML_ELEMENT

enum Value { Empty, Grid, RecommendedAndCategories };
Q_ENUM_NS(Value)

} // namespace kelu::workout::SessionsLayout
