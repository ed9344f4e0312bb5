// The benchmarks' host: the shared host stand-in (tests/support), installed in the unit, with
// its element-list update running the string callbacks of the chain, and a host cycle served
// the way the stand-in panel host serves it: the tick advances by one, then for each gauge in
// Linkage order service 6 and the update.
#pragma once

#include <cstdint>

#include "tests/support/fake_host.h"

namespace bench_host {

// Installs the stand-in in the unit (once) and resets it: every host variable 0, records
// cleared, its table's slots as the stand-in fills them, string callbacks run by the update.
void Install();

FakeHost& Host();

void Set(std::uint32_t token, double value);

// One host cycle.
void Cycle();

// Key events the unit has triggered since Install.
std::uint64_t key_events();

}  // namespace bench_host
