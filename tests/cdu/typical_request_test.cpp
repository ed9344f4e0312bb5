// The crew's typical request run end to end through the module's own gauge headers, mouse
// areas and string elements: SET, N 47°26.98' W 122°18.50', INSERT, HOLD, and AUTO stepping
// to the next waypoint on arrival.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "host/host_units.h"
#include "module/gauge_headers.h"
#include "panel/face_table.h"
#include "panel/ins_elements.h"
#include "panel/ins_mouse_areas.h"
#include "state/conversions.h"
#include "tests/cdu/cdu_fixture.h"
#include "tests/support/work_dir.h"

#define DEG "\xB0"

namespace {

// The middle of a control's mouse area on the face.
PixelPoint Centre(std::string_view control) {
    const int row = FindFaceMouseAreaRow(control);
    if (row != NO_FACE_ROW) return BoxCentre(FACE_MOUSE_AREAS[row].box);
    ADD_FAILURE() << "no control " << control;
    return {-1, -1};
}

StringElement& left_display = InsString(E_LEFT_DISPLAY);
StringElement& right_display = InsString(E_RIGHT_DISPLAY);
StringElement& wpt_number_display = InsString(E_WPT_NUMBER_DISPLAY);
StringElement& north_flag = InsString(E_NORTH_FLAG);
StringElement& south_flag = InsString(E_SOUTH_FLAG);
StringElement& west_flag = InsString(E_WEST_FLAG);
StringElement& east_flag = InsString(E_EAST_FLAG);

StringElement* const STRINGS[] = {&left_display, &right_display, &wpt_number_display,
                                  &north_flag,   &south_flag,    &west_flag,
                                  &east_flag};

class TypicalRequest : public CduTest {
protected:
    TypicalRequest() {
        for (std::size_t i = 0; i < std::size(STRINGS); ++i) STRINGS[i]->text = texts_[i].data();
        host.Set(TOKEN_BATTERY_POWER, 1);
        host.Set(TOKEN_MAIN_POWER, 1);
        host.Set(TOKEN_AP_MASTER, 1);
        host.Set(TOKEN_AP_HEADING, 1);
        host.Set(TOKEN_MACH, 0.4 * MACH_UNITS);
        host.Set(TOKEN_OAT, 15);
        host.Set(TOKEN_GROUND_SPEED, 250 * METRES_PER_SECOND_PER_KNOT);
        PlaceAircraft(47.0, -122.0);
        ins_gauge.callback(&ins_gauge, SERVICE_PRE_INSTALL, 0x4000);
    }
    ~TypicalRequest() override {
        ins_gauge.callback(&ins_gauge, SERVICE_PRE_KILL, 0);
        for (StringElement* element : STRINGS) element->text = nullptr;
    }

    void PlaceAircraft(double lat_deg, double lon_deg_east) {
        host.Set(TOKEN_LATITUDE, lat_deg * LAT_UNITS_PER_DEG);
        const double lon = lon_deg_east < 0 ? lon_deg_east + 360 : lon_deg_east;
        host.Set(TOKEN_LONGITUDE, lon * LON_UNITS_PER_DEG);
    }

    // One host frame: both gauges' updates, then every string element.
    void Frame() {
        SetTick(tick + 1);
        ins_update_gauge.callback(&ins_update_gauge, SERVICE_PRE_UPDATE, 0);
        ins_gauge.callback(&ins_gauge, SERVICE_PRE_UPDATE, 0);
        for (StringElement* element : STRINGS) element->callback(element);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A click where the host finds a mouse area of the face, then frames until the key's
    // latch is free again.
    void ClickFace(PixelPoint point) {
        for (MouseArea& area : ins_mouse_areas) {
            const PixelBox& box = area.box;
            if (area.kind != MOUSE_AREA_CHILD || point.x < box.x || point.y < box.y ||
                point.x >= box.x + box.width || point.y >= box.y + box.height)
                continue;
            PixelPoint relative{point.x - box.x, point.y - box.y};
            area.operation(&relative, area.mouse_flags);
            Frames(5);
            return;
        }
        FAIL() << "no mouse area at " << point.x << "," << point.y;
    }

    void Key(const char* digits) {
        for (; *digits != '\0'; ++digits) ClickFace(Centre(std::string(1, *digits)));
    }

    // The visible half of the entry blink (or any frame outside entry mode).
    void FrameVisible() {
        for (int i = 0; i < 18 && !(ins_state.set_mode == 0 || ins_state.blink_on == 1); ++i)
            Frame();
    }

    std::string Text(const StringElement& element) const { return element.text; }

    bool Lit(int k) const { return (InsElement(k).image_flags & IMAGE_HIDDEN) == 0; }

    std::array<std::array<char, 16>, std::size(STRINGS)> texts_{};
};

TEST_F(TypicalRequest, KeyedWaypointFlownWithHoldAndSequencedInAuto) {
    WorkDir dir;
    dir.Write("WAYPOINTS.DAT", "1 0.00000000 0.00000000\n2 0.83194029 2.13511944\n");
    Frame();
    ASSERT_EQ(ins_state.last_wpt_number, 2);

    // SET opens the entry at position 1 with every digit 8.
    ClickFace(Centre("SET"));
    FrameVisible();
    EXPECT_EQ(Text(left_display), " 88" DEG "88.88-");
    EXPECT_EQ(Text(right_display), "888" DEG "88.88-");

    // N 47°26.98' W 122°18.50'.
    Key("2" "472698" "4" "1221850");
    EXPECT_EQ(ins_state.entry_pos, 16);
    FrameVisible();
    EXPECT_EQ(Text(left_display), " 47" DEG "26.98");
    EXPECT_EQ(Text(right_display), "122" DEG "18.50");
    EXPECT_EQ(Text(north_flag), "N");
    EXPECT_EQ(Text(west_flag), "W");
    EXPECT_TRUE(Lit(E_SET_LAMP));

    // INSERT stores it as waypoint 1; the next update fetches it for the WPT displays.
    ClickFace(Centre("INSERT"));
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"),
              "1 0.82815289 2.13468313\n2 0.83194029 2.13511944\n");
    EXPECT_EQ(ins_state.set_mode, 0);
    EXPECT_FALSE(Lit(E_SET_LAMP));
    EXPECT_EQ(Text(left_display), " 47" DEG "26.98");
    EXPECT_EQ(Text(right_display), "122" DEG "18.50");
    EXPECT_EQ(Text(wpt_number_display), "01");
    EXPECT_EQ(Text(north_flag), "N");
    EXPECT_EQ(Text(south_flag), " ");
    EXPECT_EQ(Text(west_flag), "W");
    EXPECT_EQ(Text(east_flag), " ");

    // 29.76 NM at 250 kt: a little over 7 minutes, steering 335 degrees.
    ClickFace(Centre("DIS_GS"));
    EXPECT_EQ(Text(left_display), " 29.76");
    EXPECT_EQ(Text(right_display), "250.0");
    ClickFace(Centre("HDG_TIME"));
    EXPECT_EQ(Text(left_display), "335.1");
    EXPECT_EQ(Text(right_display), " 00.07");

    // HOLD: the heading bug follows on every update and the green lamp lights.
    host.ClearRecords();
    ClickFace(Centre("HOLD"));
    EXPECT_EQ(ins_state.hold_engaged, 1);
    EXPECT_TRUE(Lit(E_HOLD_LAMP));
    ASSERT_FALSE(host.key_events().empty());
    EXPECT_EQ(host.key_events().back().event_id, EVENT_HEADING_BUG_SET);
    EXPECT_EQ(host.key_events().back().value, 335u);
    EXPECT_FALSE(Lit(E_ALERT_LAMP));

    // Under two minutes to go: ALERT.
    PlaceAircraft(47.0 + 25.0 / 60.0, -(122.0 + 18.5 / 60.0));
    Frame();
    EXPECT_TRUE(Lit(E_ALERT_LAMP));

    // Arrival in AUTO: the TO waypoint steps to 2 and its coordinates are fetched.
    PlaceAircraft(47.0 + 26.98 / 60.0, -(122.0 + 18.5 / 60.0));
    Frame();
    EXPECT_EQ(ins_state.to_wpt, 2);
    Frame();
    ClickFace(Centre("WPT"));
    EXPECT_EQ(Text(wpt_number_display), "02");
    EXPECT_EQ(Text(left_display), " 47" DEG "40.00");
    EXPECT_EQ(Text(right_display), "122" DEG "20.00");
    EXPECT_EQ(ins_state.hold_engaged, 1);
    EXPECT_EQ(FsSoundClickCount(), 3);          // DIS GS, HDG TIME and WPT legends
}

}  // namespace
