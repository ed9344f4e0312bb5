// The host stand-in installed in the linked unit: constructing it resets the unit's state to
// its load-time values and stores the stand-in's function table in ImportTable; destroying it
// puts back the table that was there.
#pragma once

#include "host/gauge_records.h"
#include "tests/support/host_stand_in.h"

class FakeHost : public HostStandIn {
public:
    FakeHost();
    ~FakeHost();

private:
    PanelFunctionTable* previous_table_;
};
