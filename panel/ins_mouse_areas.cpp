// The mouse areas of the display unit, in a fixed order. A key's area
// encloses its pressed image with 2 pixels to spare on the left and 1 at the top. The BAT,
// ALERT and HOLD lamps have no area; the selector and the AUTO/MAN switch are worked by
// clicking their legends.
#include "panel/ins_mouse_areas.h"

#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "store/plan_import.h"

constinit MouseArea ins_mouse_areas[] = {
    {.kind = MOUSE_AREA_PARENT, .box = {.x = 0, .y = 0, .width = 0, .height = 0}, .cursor = -1},
    // lower-left screw: imports the flight plan
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 0, .y = 278, .width = 29, .height = 37}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnLoadPlan},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 5, .y = 158, .width = 49, .height = 33}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnSelectPos},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 23, .y = 59, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnHold},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 70, .y = 59, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnSet},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 119, .y = 59, .width = 62, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnInsert},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 83, .y = 220, .width = 49, .height = 33}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnSelectDisGs},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 4, .y = 220, .width = 49, .height = 33}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnSelectHdgTime},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 83, .y = 158, .width = 49, .height = 33}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnSelectWpt},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 188, .y = 59, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnLastWpt},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 123, .y = 259, .width = 45, .height = 21}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnMan},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 60, .y = 259, .width = 45, .height = 21}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnAuto},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 262, .y = 255, .width = 62, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnClear},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 188, .y = 255, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey0},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 188, .y = 114, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey1},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 235, .y = 114, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey2},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 282, .y = 114, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey3},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 188, .y = 161, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey4},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 235, .y = 161, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey5},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 282, .y = 161, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey6},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 188, .y = 208, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey7},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 235, .y = 208, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey8},
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 282, .y = 208, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE, .operation = OnKey9},
    // WPT INC: repeats while held
    {.kind = MOUSE_AREA_CHILD, .box = {.x = 138, .y = 164, .width = 42, .height = 42}, .cursor = 1,
     .mouse_flags = MOUSE_LEFT_SINGLE | MOUSE_REPEAT, .operation = OnWptInc},
    {.kind = MOUSE_AREA_END_PARENT},
    {.kind = MOUSE_AREA_END_LIST},
};
