// Blink of the keypad entry echo: one second a period, off for its first half, on for the next.
#pragma once

#include "state/ins_state.h"

// Times the blink with the tick value just read; stops and resets it outside entry mode.
void TimeEntryBlink(InsState& s, double tick);
