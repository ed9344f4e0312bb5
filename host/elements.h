// Records the host reads from the module to draw a gauge and route its clicks: elements
// (static image, icon, string), their child lists, and mouse areas. The module owns them as
// static data; at run time only an element's hidden bit and a string's text change.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"

enum ElementKind : std::uint32_t {
    ELEMENT_STATIC_IMAGE = 0,
    ELEMENT_STRING = 2,
    ELEMENT_ICON = 4,
};

inline constexpr std::uint32_t NO_RESOURCE = 0xFFFFFFFF;   // resource id of a string element

struct PixelSize {
    std::int32_t width;
    std::int32_t height;
};

// The part every element starts with. An element record of a kind begins with this header, so
// the host may treat a pointer to any element as a pointer to its header.
struct ElementHeader {
    std::uint32_t kind;                 // ElementKind
    const char* name;                   // layout name, e.g. "hold_lamp"
    std::uint32_t resource_id;          // bitmap resource id, NO_RESOURCE for a string
    PixelPoint position;                // top-left corner in the gauge's frame, pixels
    PixelSize size;                     // bitmap size, or the string's box
    std::uint32_t image_flags;          // IMAGE_* bits; the unit changes only IMAGE_HIDDEN
    ElementHeader* const* children;     // null-terminated child list, or null for none
    void* host_data;                    // owned by the host (e.g. the loaded bitmap)
};

struct StaticImageElement {
    ElementHeader header;
};

struct IconElement {
    ElementHeader header;
    std::uint32_t source_token;         // 0: no source variable
    void* callback;                     // null: no image-selecting callback
    std::uint32_t switch_type;
    double scale;
    double offset;
    std::uint32_t icon_count;           // images the host may select among (the unit never does)
};

struct StringElement {
    ElementHeader header;
    HostVar source_vars[3];             // the unit names none; their values are read as 0
    const char* font_name;              // "Quartz" or "Arial"
    std::uint32_t max_length;           // longest text, without the terminating NUL
    std::uint32_t text_colour;          // Windows COLORREF, 0x00BBGGRR
    std::uint32_t background_colour;    // COLORREF
    std::uint32_t highlight_colour;     // COLORREF
    std::int32_t font_weight;           // Windows font weight, e.g. 500
    std::uint32_t char_set;             // Windows character set, 1 = DEFAULT_CHARSET
    std::uint32_t text_format;          // Windows DrawText flags
    StringCallback callback;            // writes `text`
    char* text;                         // host-supplied buffer of max_length + 1 bytes
};

// DrawText flags used by the string elements.
inline constexpr std::uint32_t TEXT_CENTER = 0x01;
inline constexpr std::uint32_t TEXT_VCENTER = 0x04;
inline constexpr std::uint32_t TEXT_SINGLE_LINE = 0x20;

enum MouseAreaKind : std::uint32_t {
    MOUSE_AREA_END_LIST = 0,
    MOUSE_AREA_PARENT = 1,
    MOUSE_AREA_CHILD = 2,
    MOUSE_AREA_END_PARENT = 3,
};

struct PixelBox {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
};

// One entry of a mouse-area list: a parent, its children, then an end-of-parent and an
// end-of-list entry. The host calls `operation` of the child area that contains a click, with
// the point relative to the area's top-left corner.
struct MouseArea {
    std::uint32_t kind;                 // MouseAreaKind
    PixelBox box;
    std::int32_t cursor;                // host cursor code; -1 for none
    std::uint32_t help_id;
    std::uint32_t mouse_flags;          // MOUSE_* bits the area asks for
    std::uint32_t event_id;             // 0: no host event
    MouseOperation operation;           // null for no operation
    void* extra;                        // null: no extra data
};
