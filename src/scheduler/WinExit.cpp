#include "scheduler/WinExit.h"
