#include "platform/system/paths.h"
