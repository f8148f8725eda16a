#pragma once

#include <QStringList>

namespace kelu {

// The keys of the host's "text_styles" that name a style, in the text theme's order.
QStringList textStyleHostKeys();

} // namespace kelu
