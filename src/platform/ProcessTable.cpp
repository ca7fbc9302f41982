#include "platform/ProcessTable.h"
