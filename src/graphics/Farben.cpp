#include "graphics/Farben.h"
