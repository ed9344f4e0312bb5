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

// Shapes of the calls into the module. The host makes every one of them on its own thread,
// one at a time; what the module calls back (the table below) it calls from inside them.

// A gauge's callback (GaugeHeader::callback), called by the host for each gauge in the
// module's gauge order: SERVICE_PRE_INSTALL with `extra` the module's ResourceHandle, just
// before the gauge's install routine; SERVICE_PRE_UPDATE with `extra` 0, every cycle just
// before its update routine; SERVICE_PRE_KILL with `extra` 0, just before its kill routine.
// The unit ignores any other id. `gauge` is the module's own header, the one the call is for.
using GaugeCallback = void(HOSTCALL*)(GaugeHeader* gauge, std::int32_t service_id,
                                      std::uintptr_t extra);

// A mouse area's operation (MouseArea::operation), called by the host for the child area that
// contains a click whose flags the area asks for (`mouse_flags`, the click's MOUSE_* bits),
// and again with the same flags while the button stays down on an area that asks for
// MOUSE_REPEAT (the stand-in host: once a cycle). `relative_point` is the host's, valid for
// the call only: pixels from the area's top-left corner. The unit returns 0; the host ignores
// the result.
using MouseOperation = std::int32_t(HOSTCALL*)(PixelPoint* relative_point,
                                               std::uint32_t mouse_flags);

// A string element's callback (StringElement::callback), called by the host from
// ElementListUpdate for each string element of the list, in list order. It writes the
// element's text, NUL-terminated and at most max_length characters, into `text`, the
// host's buffer of max_length + 1 bytes, or leaves the text there as it was. The unit returns
// 1.0 when the element's first source variable reads 0, else 0.0; the host ignores it.
using StringCallback = double(HOSTCALL*)(StringElement* element);

// The host's function table. The module reaches every host operation through it; the host
// stores its address in ImportTable before calling anything. Unused slots are null.
//
// The table is the host's: it stays valid and unchanged from before the first call into the
// module until the module is unloaded. The module calls its slots only from inside the host's
// calls into it (gauge routines, callbacks, mouse operations), so on the host's thread and
// never after the last kill. The element lists the module hands in are the module's records:
// the host reads them, and writes only what a field's comment (host/elements.h) gives it.
struct PanelFunctionTable {
    // Slots the unit never calls; a host may leave them null.
    void* reserved_00[24];

    // The element-list operations: each of a gauge's seven routines (GaugeHeader::query ...
    // kill) calls the one of the same name with the root of the gauge's element list, when the
    // host calls that routine. Both of the unit's gauges hand in the same list, the INS gauge's,
    // so a host gets each call twice, once for each gauge.

    // From the gauge's query routine. Nothing is asked of the host; the stand-in host never
    // calls query, and does nothing here.
    void(HOSTCALL* ElementListQuery)(ElementHeader* root);                          // 0x60
    // From the gauge's install routine, after SERVICE_PRE_INSTALL, with `module` the resource
    // handle that service carried. The host makes the list ready to update and draw: each
    // string element's `text` gets a zero-filled buffer of max_length + 1 bytes, which the
    // host owns until the last kill, and what the elements show is loaded from the module's
    // resources. A list installed already stays as it is, and needs one more kill.
    void(HOSTCALL* ElementListInstall)(ElementHeader* root, ResourceHandle module); // 0x64
    // From the gauge's initialize routine, right after install. Nothing is asked of the host.
    void(HOSTCALL* ElementListInitialize)(ElementHeader* root);                     // 0x68
    // From the gauge's update routine, once a cycle after SERVICE_PRE_UPDATE, on an installed
    // list. The host calls each string element's callback, which writes its text. A text
    // without its NUL within max_length + 1 bytes is the module's fault.
    void(HOSTCALL* ElementListUpdate)(ElementHeader* root);                         // 0x6C
    // From the gauge's generate routine, with the `phase` the host gave it. Nothing is asked of
    // the host; the stand-in host never calls generate, and does nothing here.
    void(HOSTCALL* ElementListGenerate)(ElementHeader* root, std::uint32_t phase);  // 0x70
    // From the gauge's plot routine, when the host draws the panel, on an installed list: the
    // host draws the list's elements that are not IMAGE_HIDDEN.
    void(HOSTCALL* ElementListPlot)(ElementHeader* root);                           // 0x74
    void* reserved_78;
    // From the gauge's kill routine, after SERVICE_PRE_KILL, before the module is unloaded.
    // The list's last kill takes back what install gave: the string buffers, which the module
    // may no longer use (the stand-in host sets each `text` to null), and what was loaded for
    // the elements.
    void(HOSTCALL* ElementListKill)(ElementHeader* root);                           // 0x7C
    void* reserved_80[4];

    // Sends the host event `event_id` with `value`: the unit sends EVENT_HEADING_BUG_SET with
    // a heading in whole degrees on each of its updates while HOLD is engaged. The stand-in
    // hosts record the event for the cycle and return 1; the unit ignores the result.
    std::int32_t(HOSTCALL* TriggerKeyEvent)(std::uint32_t event_id, std::uint32_t value); // 0x90
    void* reserved_94[3];

    // Refreshes one host variable, the module's record: the host copies `value` into
    // `previous`, then writes the current value of the variable `token` names into `value`, in
    // the units of host/host_units.h (the stand-in hosts write 0 for a variable never set). The
    // unit calls it before each use of a variable, many times a cycle, so it must be cheap.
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
