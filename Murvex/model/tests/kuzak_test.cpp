#include "KUZak.h"
