#include "scheduler/WebCopy.h"
