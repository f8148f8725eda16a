#pragma once

#include <QString>
#include <gtest/gtest.h>

// Real-playback tests need ffmpeg to make their clips. A developer's machine without it skips
// them; under CI=true they fail, so a broken image cannot pass by skipping.
#define KELU_REQUIRE_MEDIA_TOOLS(ready, what)                                                      \
    do {                                                                                           \
        if (!(ready)) {                                                                            \
            if (qEnvironmentVariable("CI") == QStringLiteral("true"))                              \
                FAIL() << "ffmpeg cannot make " what " under CI";                                  \
            GTEST_SKIP() << "ffmpeg cannot make " what;                                            \
        }                                                                                          \
    } while (false)
