// The seven element-list routines both gauge headers name. Each hands the INS element list
// (the face, E0) to one host operation, whichever gauge the host calls it for, so the
// INS_UPDATE element never reaches the host through them.
#pragma once

#include <cstdint>

#include "host/gauge_records.h"

void HOSTCALL GaugeQuery();
void HOSTCALL GaugeInstall(ResourceHandle module);
void HOSTCALL GaugeInitialize();
void HOSTCALL GaugeUpdate();
void HOSTCALL GaugeGenerate(std::uint32_t phase);
void HOSTCALL GaugePlot();
void HOSTCALL GaugeKill();
