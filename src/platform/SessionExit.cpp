#include "platform/SessionExit.h"
