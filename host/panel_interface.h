// The panel host's interface as the unit uses it: host variables, the function table the host
// hands the module, service ids, element and mouse flags, and the shapes of the calls between
// the two sides. One header serves the module and the stand-in host alike.
//
// On a 32-bit build every record below has the host's exact byte layout (checked at the end of
// this file); on a 64-bit build the fields keep their order and names and every address field
// takes the pointer's size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host_call.h"

struct ElementHeader;
struct GaugeHeader;
struct StringElement;

// A module's resource handle: the Windows module handle, or the load address of the module on
// other systems, where the module carries its resources in an ELF note.
using ResourceHandle = std::uintptr_t;

// One host variable. The unit fills `token` statically and lets `LookupVar` refresh `value`.
struct HostVar {
    std::uint32_t token;            // host variable id, e.g. 71 for latitude
    std::uint32_t host_word[2];     // owned by the host; the unit never touches them
    alignas(8) double value;        // current value, the only field the unit reads
    double previous;                // value before the last refresh, kept by the host
};

// Host variable tokens the unit reads; their units are in host/host_units.h.
enum HostToken : std::uint32_t {
    TOKEN_TICK = 1,                 // tick counter, TICKS_PER_SECOND counts a second
    TOKEN_MACH = 64,                // Mach number x MACH_UNITS
    TOKEN_LATITUDE = 71,            // LAT_UNITS_PER_DEG units a degree, north positive
    TOKEN_LONGITUDE = 72,           // 48-bit angle, LON_UNITS_PER_DEG units a degree
    TOKEN_MAGVAR = 82,              // magnetic variation, degrees
    TOKEN_AP_MASTER = 103,          // first autopilot input, a flag
    TOKEN_AP_HEADING = 106,         // second autopilot input, a flag
    TOKEN_OAT = 341,                // outside air temperature, degrees Celsius
    TOKEN_WIND_SPEED = 343,         // knots
    TOKEN_WIND_DIRECTION = 344,     // degrees true the wind blows from
    TOKEN_BATTERY_POWER = 364,      // a flag
    TOKEN_MAIN_POWER = 566,         // a flag
    TOKEN_GROUND_SPEED = 832,       // metres per second
};

// Event that sets the autopilot heading bug; the value is the heading in whole degrees.
inline constexpr std::uint32_t EVENT_HEADING_BUG_SET = 66042;   // 0x101FA

// Service ids of the gauge callback.
enum ServiceId : std::int32_t {
    SERVICE_PRE_INSTALL = 2,        // extra word: the module's resource handle
    SERVICE_PRE_UPDATE = 6,
    SERVICE_PRE_KILL = 12,
};

// Image-flags bits of an element.
inline constexpr std::uint32_t IMAGE_TRANSPARENT = 0x00000001;  // pure black is not drawn
inline constexpr std::uint32_t IMAGE_ERASE = 0x00000002;        // area redrawn before the element
inline constexpr std::uint32_t IMAGE_BRIGHT = 0x00000004;       // not darkened by panel lighting
inline constexpr std::uint32_t IMAGE_HIDDEN = 0x40000000;       // the element is not drawn

// Mouse flags of an area.
inline constexpr std::uint32_t MOUSE_LEFT_SINGLE = 0x20000000;  // a single left click
inline constexpr std::uint32_t MOUSE_REPEAT = 0x00200000;       // repeated while held down

struct PixelPoint {
    std::int32_t x;
    std::int32_t y;
};

// Shapes of the calls into the module.
using GaugeCallback = void(HOSTCALL*)(GaugeHeader* gauge, std::int32_t service_id,
                                      std::uintptr_t extra);
using MouseOperation = std::int32_t(HOSTCALL*)(PixelPoint* relative_point,
                                               std::uint32_t mouse_flags);
using StringCallback = double(HOSTCALL*)(StringElement* element);

// The host's function table. The module reaches every host operation through it; the host
// stores its address in ImportTable before calling anything. Unused slots are null.
struct PanelFunctionTable {
    void* reserved_00[24];
    void(HOSTCALL* ElementListQuery)(ElementHeader* root);                          // 0x60
    void(HOSTCALL* ElementListInstall)(ElementHeader* root, ResourceHandle module); // 0x64
    void(HOSTCALL* ElementListInitialize)(ElementHeader* root);                     // 0x68
    void(HOSTCALL* ElementListUpdate)(ElementHeader* root);                         // 0x6C
    void(HOSTCALL* ElementListGenerate)(ElementHeader* root, std::uint32_t phase);  // 0x70
    void(HOSTCALL* ElementListPlot)(ElementHeader* root);                           // 0x74
    void* reserved_78;
    void(HOSTCALL* ElementListKill)(ElementHeader* root);                           // 0x7C
    void* reserved_80[4];
    std::int32_t(HOSTCALL* TriggerKeyEvent)(std::uint32_t event_id, std::uint32_t value); // 0x90
    void* reserved_94[3];
    void(HOSTCALL* LookupVar)(HostVar* variable);                                   // 0xA0
    void* reserved_a4[3];
};

#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(HostVar) == 32);
static_assert(offsetof(HostVar, value) == 16);
static_assert(offsetof(PanelFunctionTable, ElementListQuery) == 0x60);
static_assert(offsetof(PanelFunctionTable, ElementListInstall) == 0x64);
static_assert(offsetof(PanelFunctionTable, ElementListInitialize) == 0x68);
static_assert(offsetof(PanelFunctionTable, ElementListUpdate) == 0x6C);
static_assert(offsetof(PanelFunctionTable, ElementListGenerate) == 0x70);
static_assert(offsetof(PanelFunctionTable, ElementListPlot) == 0x74);
static_assert(offsetof(PanelFunctionTable, ElementListKill) == 0x7C);
static_assert(offsetof(PanelFunctionTable, TriggerKeyEvent) == 0x90);
static_assert(offsetof(PanelFunctionTable, LookupVar) == 0xA0);
#endif
