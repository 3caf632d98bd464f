#include "enb_test_util.h"
