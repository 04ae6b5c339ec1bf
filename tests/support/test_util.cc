// Keeps the support library non-empty.
#include "tests/support/test_util.h"
