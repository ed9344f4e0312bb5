// Planted for the include-direction test: a cdu file whose includes all point down or at its
// own folder, written in every form; none may be rejected.
#include "keypad.h"
#include "../nav/nav_math.h"
#include <nav/leg_solution.h>
#include "./key_latch.h"
#include <cstdint>
#include <gtest/gtest.h>
