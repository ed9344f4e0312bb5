// Keypad coordinate entry: SET, the digit keys, CLEAR and INSERT, and the key latch.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"

// Each handler ignores the point and mouse flags, works on the shared ins_state and returns 0. A
// press while that key's latch is still held changes nothing.
std::int32_t HOSTCALL OnSet(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnInsert(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnClear(PixelPoint* relative_point, std::uint32_t mouse_flags);
// The digit keys share one press routine. Their latch index is KEY_0 plus the digit, so the ten
// digit entries of KeyIndex must stay consecutive and in order.
std::int32_t HOSTCALL OnKey0(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey1(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey2(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey3(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey4(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey5(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey6(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey7(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey8(PixelPoint* relative_point, std::uint32_t mouse_flags);
std::int32_t HOSTCALL OnKey9(PixelPoint* relative_point, std::uint32_t mouse_flags);
