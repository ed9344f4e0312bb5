// The face's callouts: names and leader-line routes over the face table's places.
#include "tools/guidepics/face_callouts.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "panel/face_table.h"

namespace {

struct Box {
    int x;
    int y;
    int width;
    int height;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

Box ElementBox(std::string_view name) {
    for (const FaceElement& element : FACE_ELEMENTS) {
        if (name == element.name) {
            return {element.position.x, element.position.y, element.size.width,
                    element.size.height};
        }
    }
    throw std::runtime_error("the face table has no element " + std::string(name));
}

Box AreaBox(std::string_view control) {
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (control == area.control) {
            return {area.box.x, area.box.y, area.box.width, area.box.height};
        }
    }
    throw std::runtime_error("the face table has no control " + std::string(control));
}

// The smallest box holding the areas of the named controls.
Box AreasBox(std::initializer_list<std::string_view> controls) {
    Box all = AreaBox(*controls.begin());
    for (std::string_view control : controls) {
        const Box box = AreaBox(control);
        const int right = std::max(all.Right(), box.Right());
        const int bottom = std::max(all.Bottom(), box.Bottom());
        all.x = std::min(all.x, box.x);
        all.y = std::min(all.y, box.y);
        all.width = right - all.x;
        all.height = bottom - all.y;
    }
    return all;
}

constexpr int kLaneStep = 3;     // face pixels between two lines running side by side

}  // namespace

FaceCallouts MakeFaceCallouts() {
    const Box face = ElementBox("face");
    const int left = 0;
    const int right = face.width;

    // Lines reach the controls of the top key row from above, through the strip between the
    // displays and the keys; the WPT legend's line leaves through the strip below that row.
    const Box hold_key = AreaBox("HOLD");
    const int above_keys = hold_key.y - 2;
    const int below_keys = (hold_key.Bottom() + ElementBox("hold_lamp").y) / 2;
    // Lines from the lower part of the face run below it, one lane each.
    const auto below_face = [&](int lane) { return face.height + 8 + lane * 2 * kLaneStep; };

    FaceCallouts result{face.width, face.height, {}};
    auto& out = result.callouts;
    const auto add = [&out](std::string label, LabelSide side, std::vector<FacePoint> path) {
        out.push_back(Callout{std::move(label), side, std::move(path), true, {}});
    };

    // The displays and their hemisphere flags, named above the face.
    const Box left_display = ElementBox("left_display");
    const Box right_display = ElementBox("right_display");
    const Box north = ElementBox("north_flag");
    const Box west = ElementBox("west_flag");
    add("left display", LabelSide::kTop,
        {{left_display.CentreX(), left_display.y}, {left_display.CentreX(), 0}});
    add("N and S flags", LabelSide::kTop, {{north.CentreX(), north.y}, {north.CentreX(), 0}});
    add("right display", LabelSide::kTop,
        {{right_display.CentreX(), right_display.y}, {right_display.CentreX(), 0}});
    add("W and E flags", LabelSide::kTop, {{west.CentreX(), west.y}, {west.CentreX(), 0}});

    // Left of the face.
    add("HOLD key", LabelSide::kLeft,
        {{hold_key.x, hold_key.CentreY()}, {left, hold_key.CentreY()}});
    const Box set_key = AreaBox("SET");
    add("SET key", LabelSide::kLeft,
        {{set_key.CentreX(), set_key.y}, {set_key.CentreX(), above_keys}, {left, above_keys}});
    const Box insert_key = AreaBox("INSERT");
    const int insert_lane = above_keys - kLaneStep;
    add("INSERT key", LabelSide::kLeft,
        {{insert_key.CentreX(), insert_key.y}, {insert_key.CentreX(), insert_lane},
         {left, insert_lane}});
    const Box wpt_legend = AreaBox("WPT");
    add("selector at WPT", LabelSide::kLeft,
        {{wpt_legend.CentreX(), wpt_legend.y}, {wpt_legend.CentreX(), below_keys},
         {left, below_keys}});
    const Box hold_lamp = ElementBox("hold_lamp");
    add("HOLD lamp (green)", LabelSide::kLeft,
        {{hold_lamp.x, hold_lamp.CentreY()}, {left, hold_lamp.CentreY()}});
    const Box number = ElementBox("wpt_number_display");
    const int number_y = number.Bottom() - 6;   // under the HOLD lamp
    add("TO waypoint number", LabelSide::kLeft, {{number.x, number_y}, {left, number_y}});
    const Box pos_legend = AreaBox("POS");
    add("selector at POS", LabelSide::kLeft,
        {{pos_legend.x, pos_legend.CentreY()}, {left, pos_legend.CentreY()}});
    const Box knob = ElementBox("knob_pos");
    add("data selector", LabelSide::kLeft,
        {{knob.x + knob.width / 4, knob.CentreY()}, {left, knob.CentreY()}});
    const Box hdg_time = AreaBox("HDG_TIME");
    add("selector at HDG TIME", LabelSide::kLeft,
        {{hdg_time.x, hdg_time.CentreY()}, {left, hdg_time.CentreY()}});
    const Box auto_legend = AreaBox("AUTO");
    add("AUTO", LabelSide::kLeft,
        {{auto_legend.x, auto_legend.CentreY()}, {left, auto_legend.CentreY()}});
    const Box plan = AreaBox("PLAN");
    add("PLAN area (the screw)", LabelSide::kLeft,
        {{plan.CentreX(), plan.CentreY()}, {left, plan.CentreY()}});
    const Box lever = ElementBox("auto_knob");
    add("AUTO/MAN switch", LabelSide::kLeft,
        {{lever.CentreX(), lever.Bottom() - 4}, {lever.CentreX(), below_face(0)},
         {left, below_face(0)}});
    const Box man_legend = AreaBox("MAN");
    add("MAN", LabelSide::kLeft,
        {{man_legend.CentreX(), man_legend.Bottom()}, {man_legend.CentreX(), below_face(1)},
         {left, below_face(1)}});
    // DIS GS: right, into the gap beside the MAN legend, then down.
    const Box dis_gs = AreaBox("DIS_GS");
    const int dis_gs_x = man_legend.Right() + 4;
    add("selector at DIS GS", LabelSide::kLeft,
        {{dis_gs.Right(), dis_gs.CentreY()}, {dis_gs_x, dis_gs.CentreY()},
         {dis_gs_x, below_face(2)}, {left, below_face(2)}});

    // Right of the face.
    const Box alert = ElementBox("alert_lamp");
    add("ALERT lamp", LabelSide::kRight, {{alert.Right(), alert.CentreY()}, {right, alert.CentreY()}});
    const Box bat = ElementBox("bat_lamp");
    add("BAT lamp", LabelSide::kRight,
        {{bat.CentreX(), bat.y}, {bat.CentreX(), above_keys}, {right, above_keys}});
    const Box last_wpt = AreaBox("LAST_WPT");
    add("LAST WPT key", LabelSide::kRight,
        {{last_wpt.CentreX(), last_wpt.y}, {last_wpt.CentreX(), insert_lane},
         {right, insert_lane}});
    const Box digits = AreasBox({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    const int bracket_x = digits.Right() + 4;
    Callout keypad{"keys 1 to 9 (2 N, 4 W, 6 E, 8 S)", LabelSide::kRight,
                   {{bracket_x, digits.CentreY()}, {right, digits.CentreY()}}, false, {}};
    keypad.bracket = {{digits.Right(), digits.y + 2}, {bracket_x, digits.y + 2},
                      {bracket_x, digits.Bottom() - 2}, {digits.Right(), digits.Bottom() - 2}};
    out.push_back(std::move(keypad));
    const Box clear = AreaBox("CLEAR");
    add("CLEAR key", LabelSide::kRight, {{clear.Right(), clear.CentreY()}, {right, clear.CentreY()}});
    const Box zero = AreaBox("0");
    add("key 0", LabelSide::kRight,
        {{zero.CentreX(), zero.Bottom()}, {zero.CentreX(), below_face(0)},
         {right, below_face(0)}});
    const Box wpt_inc = AreaBox("WPT_INC");
    const int wpt_inc_x = wpt_inc.Right() - 4;
    add("WPT INC key", LabelSide::kRight,
        {{wpt_inc_x, wpt_inc.Bottom()}, {wpt_inc_x, below_face(1)}, {right, below_face(1)}});
    return result;
}
