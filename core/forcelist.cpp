#include "core/forcelist.h"
