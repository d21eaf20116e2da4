#include "core/settingsfile.h"
