// Mode controls: the data selector, the AUTO/MAN switch, HOLD, LAST WPT and WPT INC.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"
#include "state/ins_state.h"

std::int32_t HOSTCALL OnSelectPos(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnSelectWpt(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnSelectDisGs(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnSelectHdgTime(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnAuto(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnMan(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnHold(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnLastWpt(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnWptInc(PixelPoint* relative_point, std::uint32_t mouse_flags);

// Plays the click sound of the selector and the switch.
void PlayClick(InsState& s);
