#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu {

class Navigator;

// What the shell shows: the identity its pages were built for ("key-" and the start page) and
// the navigator that holds them.
#define KELU_SHELL_VIEW_FIELDS(F)                                                                  \
    F(QString, identityKey, "", Local)                                                             \
    F(kelu::Navigator*, navigator, "", Local)

class ShellView {
public:
    KELU_RECORD(ShellView, KELU_SHELL_VIEW_FIELDS)
};

} // namespace kelu
