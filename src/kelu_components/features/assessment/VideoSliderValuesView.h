#pragma once

#include "kelu_api/models/Record.h"

namespace kelu {
class VideoController;
}

namespace kelu::assessment {

// The video slider as shown: the player (null before one is made), whether its video is open,
// the video's aspect ratio (1 until open), the slider's end (whole seconds of the duration) and
// the handle's position in seconds.
#define KELU_VIDEO_SLIDER_VALUES_VIEW_FIELDS(F)                                                    \
    F(kelu::VideoController*, controller, "", Local)                                               \
    F(bool, initialized, "", Local)                                                                \
    F(double, aspectRatio, "", Local)                                                              \
    F(int, max, "", Local)                                                                         \
    F(int, position, "", Local)

class VideoSliderValuesView {
public:
    KELU_RECORD(VideoSliderValuesView, KELU_VIDEO_SLIDER_VALUES_VIEW_FIELDS)
};

} // namespace kelu::assessment
