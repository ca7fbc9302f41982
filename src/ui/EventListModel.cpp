#include "ui/EventListModel.h"
