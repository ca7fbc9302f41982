#include "platform/ProgramStart.h"
