// The mouse areas of the display unit, in the face table's order, each bound here to the
// operation its control calls.
#include "panel/ins_mouse_areas.h"

#include <string_view>

#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "store/plan_import.h"

// Declared only: reaching it at compile time names a control without an operation.
void NoOperationForThisControl();

namespace {

struct ControlOperation {
    const char* control;                // a control name of the face table
    MouseOperation operation;
};

constexpr ControlOperation OPERATIONS[] = {
    {"PLAN", OnLoadPlan},
    {"POS", OnSelectPos},     {"WPT", OnSelectWpt},       {"HDG_TIME", OnSelectHdgTime},
    {"DIS_GS", OnSelectDisGs}, {"AUTO", OnAuto},           {"MAN", OnMan},
    {"HOLD", OnHold},         {"SET", OnSet},             {"INSERT", OnInsert},
    {"LAST_WPT", OnLastWpt},  {"WPT_INC", OnWptInc},      {"CLEAR", OnClear},
    {"0", OnKey0}, {"1", OnKey1}, {"2", OnKey2}, {"3", OnKey3}, {"4", OnKey4},
    {"5", OnKey5}, {"6", OnKey6}, {"7", OnKey7}, {"8", OnKey8}, {"9", OnKey9},
};

static_assert(std::size(OPERATIONS) == INS_MOUSE_AREA_COUNT,
              "every area has one operation and every operation an area");

consteval MouseOperation OperationOf(std::string_view control) {
    for (const ControlOperation& entry : OPERATIONS)
        if (control == entry.control) return entry.operation;
    NoOperationForThisControl();
    return nullptr;
}

constexpr std::int32_t NO_CURSOR = -1;
constexpr std::int32_t POINTER_CURSOR = 1;

}  // namespace

constinit std::array<MouseArea, 1 + INS_MOUSE_AREA_COUNT + 2> ins_mouse_areas = []() consteval {
    std::array<MouseArea, 1 + INS_MOUSE_AREA_COUNT + 2> areas{};
    areas[0].kind = MOUSE_AREA_PARENT;
    areas[0].cursor = NO_CURSOR;
    for (int i = 0; i < INS_MOUSE_AREA_COUNT; ++i) {
        const FaceMouseArea& row = FACE_MOUSE_AREAS[i];
        MouseArea& area = areas[1 + i];
        area.kind = MOUSE_AREA_CHILD;
        area.box = row.box;
        area.cursor = POINTER_CURSOR;
        area.mouse_flags = row.mouse_flags;
        area.operation = OperationOf(row.control);
    }
    areas[1 + INS_MOUSE_AREA_COUNT].kind = MOUSE_AREA_END_PARENT;
    areas[2 + INS_MOUSE_AREA_COUNT].kind = MOUSE_AREA_END_LIST;
    return areas;
}();
