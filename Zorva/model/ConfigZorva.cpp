#include "ConfigZorva.h"

CConfigZorva ConfigZorva;
