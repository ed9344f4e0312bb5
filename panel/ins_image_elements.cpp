// The face and the images the display unit shows and hides at run time, built from their
// face-table rows. Every field the table does not give is zero: no source variable, no
// callback, switch type 0, scale 0, offset 0.
#include "panel/face_records.h"

constinit std::array<StaticImageElement, FaceKindCount(ELEMENT_STATIC_IMAGE)> ins_static_images =
    []() consteval {
        std::array<StaticImageElement, FaceKindCount(ELEMENT_STATIC_IMAGE)> records{};
        for (int k = 0; k < INS_ELEMENT_COUNT; ++k)
            if (FACE_ELEMENTS[k].kind == ELEMENT_STATIC_IMAGE)
                records[FaceKindSlot(k)].header = InsHeader(k);
        return records;
    }();

constinit std::array<IconElement, FaceKindCount(ELEMENT_ICON)> ins_icons = []() consteval {
    std::array<IconElement, FaceKindCount(ELEMENT_ICON)> records{};
    for (int k = 0; k < INS_ELEMENT_COUNT; ++k) {
        if (FACE_ELEMENTS[k].kind != ELEMENT_ICON) continue;
        IconElement& icon = records[FaceKindSlot(k)];
        icon.header = InsHeader(k);
        icon.icon_count = FACE_ELEMENTS[k].icon_count;
    }
    return records;
}();
