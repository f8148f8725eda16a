#include "kelu/KeluModule.h"
