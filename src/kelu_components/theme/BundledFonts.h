#pragma once

#include <QStringList>

namespace kelu {

// The font files packaged with the module, as resource paths (":/kelu/assets/fonts/...").
QStringList bundledFontFiles();

// Adds the packaged font files to the application's font database, so the packaged family
// draws with the bundled font even where the system has no copy of it. Call once per process,
// after the GUI application exists. Returns the families that were added (empty when the
// resources are not linked in).
QStringList registerBundledFonts();

} // namespace kelu
