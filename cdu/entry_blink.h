// Blink of the keypad entry echo: 18 ticks a period, off for the first 9, on for the next 9.
#pragma once

// Times the blink with the tick value just read; stops and resets it outside entry mode.
void TimeEntryBlink(double tick);
