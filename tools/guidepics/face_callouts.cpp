// The face's callouts: names and leader-line routes over the face table's places.
#include "tools/guidepics/face_callouts.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "panel/face_table.h"

namespace {

// Right and Bottom are x plus width and y plus height, the far ends that AreasBox joins over.
int Right(const PixelBox& box) { return box.x + box.width; }
int Bottom(const PixelBox& box) { return box.y + box.height; }
int CentreX(const PixelBox& box) { return BoxCentre(box).x; }
int CentreY(const PixelBox& box) { return BoxCentre(box).y; }

// Looks up a face element by its table name. It throws std::runtime_error naming the element when
// the table has no such row, so MakeFaceCallouts stops.
PixelBox ElementBox(std::string_view name) {
    const int row = FindFaceElementRow(name);
    if (row == NO_FACE_ROW)
        throw std::runtime_error("the face table has no element " + std::string(name));
    return FaceElementBox(FACE_ELEMENTS[row]);
}

// Does the same for mouse areas, keyed by control name.
PixelBox AreaBox(std::string_view control) {
    const int row = FindFaceMouseAreaRow(control);
    if (row == NO_FACE_ROW)
        throw std::runtime_error("the face table has no control " + std::string(control));
    return FACE_MOUSE_AREAS[row].box;
}

// The smallest box holding the areas of the named controls.
PixelBox AreasBox(std::initializer_list<std::string_view> controls) {
    // The list must not be empty, because its first control seeds the box. Right and bottom are
    // taken before x and y move, since width and height are measured from the new left and top.
    // Boxes at x 10 and x 20, each 5 wide, give x 10 and width 15.
    PixelBox all = AreaBox(*controls.begin());
    for (std::string_view control : controls) {
        const PixelBox box = AreaBox(control);
        const int right = std::max(Right(all), Right(box));
        const int bottom = std::max(Bottom(all), Bottom(box));
        all.x = std::min(all.x, box.x);
        all.y = std::min(all.y, box.y);
        all.width = right - all.x;
        all.height = bottom - all.y;
    }
    return all;
}

// INSERT's lane runs one step above SET's, and each lane below the face lies two steps below the
// one before.
constexpr int kLaneStep = 3;     // face pixels between two lines running side by side

}  // namespace

FaceCallouts MakeFaceCallouts() {
    // Every route ends on a face edge: x 0 for left labels, face.width for right ones and y 0 for
    // top ones. DrawCallouts takes that last point as the face edge and adds the stretch to the
    // label.
    const PixelBox face = ElementBox("face");
    const int left = 0;
    const int right = face.width;

    // Lines reach the controls of the top key row from above, through the strip between the
    // displays and the keys; the WPT legend's line leaves through the strip below that row.
    const PixelBox hold_key = AreaBox("HOLD");
    // Two pixels above the top of the HOLD key.
    const int above_keys = hold_key.y - 2;
    // Midway between the bottom of the HOLD key and the top of the HOLD lamp.
    const int below_keys = (Bottom(hold_key) + ElementBox("hold_lamp").y) / 2;
    // Lines from the lower part of the face run below it, one lane each.
    const auto below_face = [&](int lane) { return face.height + 8 + lane * 2 * kLaneStep; };

    FaceCallouts result{face.width, face.height, {}};
    auto& out = result.callouts;
    // Each callout added this way has a dot at its first point, the control end, and no bracket.
    const auto add = [&out](std::string label, LabelSide side, std::vector<FacePoint> path) {
        out.push_back(Callout{std::move(label), side, std::move(path), true, {}});
    };

    // The displays and their hemisphere flags, named above the face.
    const PixelBox left_display = ElementBox("left_display");
    const PixelBox right_display = ElementBox("right_display");
    const PixelBox north = ElementBox("north_flag");
    const PixelBox west = ElementBox("west_flag");
    // Top callouts rise straight from the element's top centre to y 0.
    add("left display", LabelSide::kTop,
        {{CentreX(left_display), left_display.y}, {CentreX(left_display), 0}});
    add("N and S flags", LabelSide::kTop, {{CentreX(north), north.y}, {CentreX(north), 0}});
    add("right display", LabelSide::kTop,
        {{CentreX(right_display), right_display.y}, {CentreX(right_display), 0}});
    add("W and E flags", LabelSide::kTop, {{CentreX(west), west.y}, {CentreX(west), 0}});

    // Left of the face.
    add("HOLD key", LabelSide::kLeft,
        {{hold_key.x, CentreY(hold_key)}, {left, CentreY(hold_key)}});
    const PixelBox set_key = AreaBox("SET");
    // SET's line goes up to above_keys and then left along it. INSERT takes the lane one step
    // higher, so the two lines run side by side.
    add("SET key", LabelSide::kLeft,
        {{CentreX(set_key), set_key.y}, {CentreX(set_key), above_keys}, {left, above_keys}});
    const PixelBox insert_key = AreaBox("INSERT");
    const int insert_lane = above_keys - kLaneStep;
    add("INSERT key", LabelSide::kLeft,
        {{CentreX(insert_key), insert_key.y}, {CentreX(insert_key), insert_lane},
         {left, insert_lane}});
    const PixelBox wpt_legend = AreaBox("WPT");
    add("selector at WPT", LabelSide::kLeft,
        {{CentreX(wpt_legend), wpt_legend.y}, {CentreX(wpt_legend), below_keys},
         {left, below_keys}});
    const PixelBox hold_lamp = ElementBox("hold_lamp");
    add("HOLD lamp (green)", LabelSide::kLeft,
        {{hold_lamp.x, CentreY(hold_lamp)}, {left, CentreY(hold_lamp)}});
    const PixelBox number = ElementBox("wpt_number_display");
    // Six pixels above the bottom of the number display.
    const int number_y = Bottom(number) - 6;   // under the HOLD lamp
    add("TO waypoint number", LabelSide::kLeft, {{number.x, number_y}, {left, number_y}});
    const PixelBox pos_legend = AreaBox("POS");
    add("selector at POS", LabelSide::kLeft,
        {{pos_legend.x, CentreY(pos_legend)}, {left, CentreY(pos_legend)}});
    const PixelBox knob = ElementBox("knob_pos");
    // The line starts a quarter of the knob's width in from its left edge, on its middle row.
    add("data selector", LabelSide::kLeft,
        {{knob.x + knob.width / 4, CentreY(knob)}, {left, CentreY(knob)}});
    const PixelBox hdg_time = AreaBox("HDG_TIME");
    add("selector at HDG TIME", LabelSide::kLeft,
        {{hdg_time.x, CentreY(hdg_time)}, {left, CentreY(hdg_time)}});
    const PixelBox auto_legend = AreaBox("AUTO");
    add("AUTO", LabelSide::kLeft,
        {{auto_legend.x, CentreY(auto_legend)}, {left, CentreY(auto_legend)}});
    const PixelBox plan = AreaBox("PLAN");
    add("PLAN area (the screw)", LabelSide::kLeft,
        {{CentreX(plan), CentreY(plan)}, {left, CentreY(plan)}});
    const PixelBox lever = ElementBox("auto_knob");
    add("AUTO/MAN switch", LabelSide::kLeft,
        {{CentreX(lever), Bottom(lever) - 4}, {CentreX(lever), below_face(0)},
         {left, below_face(0)}});
    const PixelBox man_legend = AreaBox("MAN");
    add("MAN", LabelSide::kLeft,
        {{CentreX(man_legend), Bottom(man_legend)}, {CentreX(man_legend), below_face(1)},
         {left, below_face(1)}});
    // DIS GS: right, into the gap beside the MAN legend, then down.
    const PixelBox dis_gs = AreaBox("DIS_GS");
    // Four pixels right of the MAN legend. The line runs from the DIS GS area's right edge over to
    // this x, down to lane 2 and then left.
    const int dis_gs_x = Right(man_legend) + 4;
    add("selector at DIS GS", LabelSide::kLeft,
        {{Right(dis_gs), CentreY(dis_gs)}, {dis_gs_x, CentreY(dis_gs)},
         {dis_gs_x, below_face(2)}, {left, below_face(2)}});

    // Right of the face.
    const PixelBox alert = ElementBox("alert_lamp");
    add("ALERT lamp", LabelSide::kRight, {{Right(alert), CentreY(alert)}, {right, CentreY(alert)}});
    const PixelBox bat = ElementBox("bat_lamp");
    // BAT and LAST WPT reuse the left side's above_keys and insert_lane, but run to the right edge
    // instead.
    add("BAT lamp", LabelSide::kRight,
        {{CentreX(bat), bat.y}, {CentreX(bat), above_keys}, {right, above_keys}});
    const PixelBox last_wpt = AreaBox("LAST_WPT");
    add("LAST WPT key", LabelSide::kRight,
        {{CentreX(last_wpt), last_wpt.y}, {CentreX(last_wpt), insert_lane},
         {right, insert_lane}});
    // One box around the areas of the nine digit keys.
    const PixelBox digits = AreasBox({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    const int bracket_x = Right(digits) + 4;
    // There is no dot here: the line starts on the bracket's spine, 4 pixels right of the keys, at
    // their vertical centre.
    Callout keypad{"keys 1 to 9 (2 N, 4 W, 6 E, 8 S)", LabelSide::kRight,
                   {{bracket_x, CentreY(digits)}, {right, CentreY(digits)}}, false, {}};
    // The bracket is a U opening toward the keys. It runs out from their right edge, down the
    // spine and back, inset 2 pixels at the top and bottom.
    keypad.bracket = {{Right(digits), digits.y + 2}, {bracket_x, digits.y + 2},
                      {bracket_x, Bottom(digits) - 2}, {Right(digits), Bottom(digits) - 2}};
    // Pushed directly, because add always sets a dot and an empty bracket.
    out.push_back(std::move(keypad));
    const PixelBox clear = AreaBox("CLEAR");
    add("CLEAR key", LabelSide::kRight, {{Right(clear), CentreY(clear)}, {right, CentreY(clear)}});
    const PixelBox zero = AreaBox("0");
    // Key 0 and WPT INC use lanes 0 and 1 below the face, as AUTO/MAN and MAN do, but run to the
    // right.
    add("key 0", LabelSide::kRight,
        {{CentreX(zero), Bottom(zero)}, {CentreX(zero), below_face(0)},
         {right, below_face(0)}});
    const PixelBox wpt_inc = AreaBox("WPT_INC");
    // Four pixels in from the key's right edge.
    const int wpt_inc_x = Right(wpt_inc) - 4;
    add("WPT INC key", LabelSide::kRight,
        {{wpt_inc_x, Bottom(wpt_inc)}, {wpt_inc_x, below_face(1)}, {right, below_face(1)}});
    // DrawCallouts sorts each side's labels by the y where their lines end, and stable_sort keeps
    // this order for equal values of y. The vector index ties each label to its route.
    return result;
}
