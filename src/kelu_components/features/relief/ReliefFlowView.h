#pragma once

#include "kelu_api/models/Record.h"

namespace kelu::relief {

// What the relief flow page shows: which step (a ReliefFlowViewModel::Phase) and the id of the
// assessment, prescribed exercise or infographic the service chose (64 bits, exact as a double
// up to 2^53).
#define KELU_RELIEF_FLOW_VIEW_FIELDS(F)                                                            \
    F(int, phase, "", Local)                                                                       \
    F(double, pageId, "", Local)

class ReliefFlowView {
public:
    KELU_RECORD(ReliefFlowView, KELU_RELIEF_FLOW_VIEW_FIELDS)
};

} // namespace kelu::relief
