#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu {

// One entry of a cue timeline (InstructionsList): its text.
#define KELU_INSTRUCTION_ROW_FIELDS(F) F(QString, text, "", Local)

class InstructionRow {
public:
    KELU_RECORD(InstructionRow, KELU_INSTRUCTION_ROW_FIELDS)
};

} // namespace kelu
