#pragma once

#include <QStringList>

namespace kelu {

// The keys of the host's "colors" object that the colour set reads, in its reading order.
QStringList colorHostKeys();

} // namespace kelu
