/*
 * Supplies the test program's entry point through the macro TEST_MAIN.
 */
#include "support/check.h"

TEST_MAIN
