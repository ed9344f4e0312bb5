// A minimal in-process panel host for the benchmarks: host variables from an array indexed by
// token, key events counted, and an element-list update that calls the string callbacks of
// the chain, found once at install, with buffers of their own. It serves a cycle the way the stand-in host does:
// the tick advances by one, then for each gauge in Linkage order service 6 and the update.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"

namespace bench_host {

// Stores the host's function table in ImportTable and gives every string element of the
// INS chain a text buffer. Resets the host variables to 0.
void Install();

void Set(std::uint32_t token, double value);

// One host cycle.
void Cycle();

// The string elements' update alone, as the host runs it for a gauge's update routine.
void UpdateStrings();

std::uint64_t key_events();

}  // namespace bench_host
