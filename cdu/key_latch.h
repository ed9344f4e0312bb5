// The key latch: a key acts at most once per 5 ticks and shows pressed meanwhile. A press
// latches the key; the panel refresh releases it.
#pragma once

#include "state/ins_state.h"

inline bool KeyLatched(const InsState& s, KeyIndex key) {
    return s.key_latch[key] != 0;
}

// Latch step of an accepted press: latched until the tick read now plus 5.
void LatchKey(InsState& s, KeyIndex key);

// Release side, run by the panel refresh with the tick it has just read. Releases on the tick
// equal to the release tick, and also, for a latched key, once the tick has passed the
// release tick or lies before the press (the host skipped ticks or restarted its clock), or
// when the clock went back since its previous reading: the time the key has been held can no
// longer be told from the tick, and a key must not stay latched beyond 5 forward ticks.
void ReleaseKeyLatch(InsState& s, KeyIndex key, bool clock_went_back);
