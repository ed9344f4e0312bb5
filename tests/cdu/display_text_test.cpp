// The seven display texts: every selector position, dashes past the file's last record, the
// entry echo in both blink phases, the flags, power blanking and power values other than 0/1.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "cdu/display_text.h"
#include "panel/ins_elements.h"
#include "tests/cdu/cdu_fixture.h"

// One byte spliced between whole degrees and minutes in the expected texts, so each expectation
// compares byte for byte with what the callbacks write.
#define DEG "\xB0"

namespace {

// Indexes CALLBACKS, MAX_LENGTH, DisplayCase::texts and the failure names in the test body, so all
// four must keep this order; DISPLAY_COUNT is the array size for each.
enum Display { LEFT, RIGHT, NUMBER, NORTH, SOUTH, WEST, EAST, DISPLAY_COUNT };

constexpr StringCallback CALLBACKS[DISPLAY_COUNT] = {
    LeftDisplayText, RightDisplayText, WptNumberText, NorthFlagText,
    SouthFlagText,   WestFlagText,     EastFlagText,
};
// The limits come from the panel's own element table, so the test buffers enforce the same lengths
// the panel gives each display. Each must stay below 23: with 24-byte buffers, a limit of 23 or
// more leaves no canary bytes to check.
constexpr std::uint32_t MAX_LENGTH[DISPLAY_COUNT] = {
    FACE_ELEMENTS[E_LEFT_DISPLAY].max_length,  FACE_ELEMENTS[E_RIGHT_DISPLAY].max_length,
    FACE_ELEMENTS[E_WPT_NUMBER_DISPLAY].max_length, FACE_ELEMENTS[E_NORTH_FLAG].max_length,
    FACE_ELEMENTS[E_SOUTH_FLAG].max_length,    FACE_ELEMENTS[E_WEST_FLAG].max_length,
    FACE_ELEMENTS[E_EAST_FLAG].max_length,
};
// Copied with its terminating zero (sizeof counts it), so a callback that writes nothing leaves
// Text() reading exactly this.
constexpr char PREVIOUS[] = "#";    // the text a display held before the update
constexpr char CANARY = '~';        // fills each buffer beyond its max length + NUL

// The seven string elements, each with a text buffer of its max length + NUL and a canary
// area behind it.
struct Displays {
    std::array<std::array<char, 24>, DISPLAY_COUNT> buffers{};
    std::array<StringElement, DISPLAY_COUNT> elements{};

    // Canaries first, then PREVIOUS over the front, so each buffer starts as "#", a zero, then
    // canaries to the end.
    Displays() {
        for (int i = 0; i < DISPLAY_COUNT; ++i) {
            buffers[i].fill(CANARY);
            std::memcpy(buffers[i].data(), PREVIOUS, sizeof PREVIOUS);
            elements[i].max_length = MAX_LENGTH[i];
            elements[i].text = buffers[i].data();
        }
    }

    // Each callback runs once on its own element, in enum order.
    void Update() {
        for (int i = 0; i < DISPLAY_COUNT; ++i) CALLBACKS[i](&elements[i]);
    }

    // Reads up to the first zero, so a text written without its terminator would come back with
    // canary characters on its end.
    std::string Text(int i) const { return buffers[i].data(); }

    // Starts one past the limit: the byte at max_length holds the terminator of a full-length
    // text, so a text of exactly max_length characters still passes.
    bool CanaryIntact(int i) const {
        for (std::size_t k = MAX_LENGTH[i] + 1; k < buffers[i].size(); ++k)
            if (buffers[i][k] != CANARY) return false;
        return true;
    }
};

// Power goes through SetPower before arrange runs, so arrange can change ins_state's display
// fields without its power copies being reset afterwards.
struct DisplayCase {
    const char* name;
    double battery;
    double main;
    void (*arrange)(InsState&);
    const char* texts[DISPLAY_COUNT];   // left, right, number, N, S, W, E
};

void SetPosition(InsState& s, double lat_deg, double lon_deg) {
    s.sel_pos = 1;
    s.sel_wpt = 0;
    s.pos_lat_deg = lat_deg;
    s.pos_lon_deg = lon_deg;
    s.pos_lat_whole = static_cast<std::int32_t>(std::fabs(lat_deg));
    s.pos_lon_whole = static_cast<std::int32_t>(std::fabs(lon_deg));
}

// A waypoint N 51°28.65' W 000°27.30', the TO waypoint 1 of a three-record file.
void SetWaypoint(InsState& s) {
    s.last_wpt_number = 3;
    s.wpt_lat_whole = 51;
    s.wpt_lat_min = 28.65;
    s.wpt_lon_whole = 0;
    s.wpt_lon_min = 27.3;
    // The flags follow these radian signs, not the degree fields. A positive longitude shows W,
    // because longitude is west positive. WptSouthEast flips only the signs and gets S and E over
    // unchanged digits.
    s.wpt_lat_rad = 0.8986;
    s.wpt_lon_rad = 0.0079;
}

// With blink_on at 1 and nothing keyed, both displays show the all-eights pattern ending in "-".
void OpenEntry(InsState& s, int blink_on) {
    s.set_mode = 1;
    s.blink_on = static_cast<std::uint8_t>(blink_on);
    s.entry_pos = 1;
}

// N 47°26.98' W 122°18.50' keyed, both letters.
void KeyOverviewWaypoint(InsState& s) {
    // Digits are stored as doubles, one per array slot: 4,7,2,6,9,8 echo as 47°26.98 and
    // 1,2,2,1,8,5,0 as 122°18.50.
    const double lat[] = {4, 7, 2, 6, 9, 8};
    const double lon[] = {1, 2, 2, 1, 8, 5, 0};
    std::memcpy(s.lat_digit, lat, sizeof lat);
    std::memcpy(s.lon_digit, lon, sizeof lon);
    s.entry_n = 1;
    s.entry_w = 1;
    s.entry_pos = 16;
}

void SelectDisGs(InsState& s) {
    s.sel_wpt = 0;
    s.sel_dis_gs = 1;
}

void SelectHdgTime(InsState& s) {
    s.sel_wpt = 0;
    s.sel_hdg_time = 1;
}

const DisplayCase DISPLAY_CASES[] = {
    {"PosNorthWestNeverDashed", 1, 0, [](InsState& s) {
         // to_wpt 5 lies past the file's 3 records, yet the position texts are not dashed.
         SetPosition(s, 47.608, -122.329);
         s.pos_lat_min = 36.5;
         s.pos_lon_min = 19.75;
         s.to_wpt = 5;
         s.last_wpt_number = 3;
     }, {" 47" DEG "36.50", "122" DEG "19.75", "05", "N", " ", "W", " "}},
    {"PosSouthEast", 1, 0, [](InsState& s) {
         SetPosition(s, -33.858, 151.204);
         s.pos_lat_min = 51.5;
         s.pos_lon_min = 12.25;
     }, {" 33" DEG "51.50", "151" DEG "12.25", "01", " ", "S", " ", "E"}},
    {"PosZeroShowsNorthAndWest", 1, 0, [](InsState& s) { SetPosition(s, 0.0, 0.0); },
     {" 00" DEG "00.00", "000" DEG "00.00", "01", "N", " ", "W", " "}},
    {"PosMinutesRoundTo60WithoutCarry", 0, 1, [](InsState& s) {
         // Minutes are shown to two decimals with no carry into the degrees: 59.996 becomes 60.00
         // and 47 stays 47. Main power alone is on here.
         SetPosition(s, 47.99, 9.99);
         s.pos_lat_min = 59.996;
         s.pos_lon_min = 59.9999;
     }, {" 47" DEG "60.00", "009" DEG "60.00", "01", "N", " ", " ", "E"}},
    {"DisGs", 1, 0, [](InsState& s) {
         SelectDisGs(s);
         s.last_wpt_number = 1;
         s.dist_nm = 12.4;
         s.gs_kt = 452.3;
         s.wpt_lat_rad = 0.5;
     }, {" 12.40", "452.3", "01", " ", " ", " ", " "}},
    {"DisGsBeyondFile", 1, 0, [](InsState& s) {
         // A TO waypoint past the file's last record dashes both displays but still shows its
         // number.
         SelectDisGs(s);
         s.to_wpt = 2;
         s.last_wpt_number = 1;
     }, {"---.--", "  -.-", "02", " ", " ", " ", " "}},
    {"HdgTime", 1, 0, [](InsState& s) {
         SelectHdgTime(s);
         s.last_wpt_number = 1;
         s.hdg_deg = 87.5;
         // The right display shows hours and whole minutes: 1 h 25.7 min reads " 01.25", so the
         // minutes are truncated, not rounded.
         s.ete_whole_hours = 1;
         s.ete_minutes = 25.7;
     }, {"087.5", " 01.25", "01", " ", " ", " ", " "}},
    {"HdgTimeRounding", 1, 0, [](InsState& s) {
         SelectHdgTime(s);
         s.last_wpt_number = 1;
         // 359.96 rounds to one decimal, giving "360.0" with no wrap to zero.
         s.hdg_deg = 359.96;
         s.ete_whole_hours = 24;
         s.ete_minutes = 0.0;
     }, {"360.0", " 24.00", "01", " ", " ", " ", " "}},
    {"HdgTimeBeyondFile", 1, 0, [](InsState& s) {
         SelectHdgTime(s);
         s.to_wpt = 7;
         s.last_wpt_number = 6;
     }, {"---.-", " --.--", "07", " ", " ", " ", " "}},
    {"WptNorthWest", 1, 0, SetWaypoint,
     {" 51" DEG "28.65", "000" DEG "27.30", "01", "N", " ", "W", " "}},
    {"WptSouthEast", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         s.wpt_lat_rad = -0.59;
         s.wpt_lon_rad = -2.639;
     }, {" 51" DEG "28.65", "000" DEG "27.30", "01", " ", "S", " ", "E"}},
    {"WptOnEquatorAndPrimeMeridian", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         // Zero radians count as north and west.
         s.wpt_lat_rad = 0.0;
         s.wpt_lon_rad = 0.0;
     }, {" 51" DEG "28.65", "000" DEG "27.30", "01", "N", " ", "W", " "}},
    {"WptAtLastRecord", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         // A TO waypoint equal to the last record still shows its coordinates.
         s.to_wpt = 3;
     }, {" 51" DEG "28.65", "000" DEG "27.30", "03", "N", " ", "W", " "}},
    {"WptBeyondFile", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         s.to_wpt = 5;
     }, {" --" DEG "--.--", "---" DEG "--.--", "05", " ", " ", " ", " "}},
    {"WptWithoutFile", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         // With no records, even waypoint 1 is dashed and every flag is blank.
         s.last_wpt_number = 0;
     }, {" --" DEG "--.--", "---" DEG "--.--", "01", " ", " ", " ", " "}},
    {"EntryJustOpenedVisiblePhase", 1, 0, [](InsState& s) { OpenEntry(s, 1); },
     {" 88" DEG "88.88-", "888" DEG "88.88-", "01", " ", " ", " ", " "}},
    {"EntryHiddenPhase", 1, 0, [](InsState& s) {
         // In the hidden blink phase, both displays become nine blanks while the number display
         // keeps its text.
         SetWaypoint(s);
         OpenEntry(s, 0);
         KeyOverviewWaypoint(s);
     }, {"         ", "         ", "01", " ", " ", " ", " "}},
    {"EntryNorthKeyedAtWpt", 1, 0, [](InsState& s) {
         SetWaypoint(s);
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
         // With no east-west letter keyed, the longitude echo ends in "-", and only the N flag
         // comes from the keyed letters.
         s.entry_w = 0;
     }, {" 47" DEG "26.98", "122" DEG "18.50-", "01", "N", " ", " ", " "}},
    {"EntryBothLettersKeyed", 1, 0, [](InsState& s) {
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", "N", " ", "W", " "}},
    {"EntrySouthEastKeyed", 1, 0, [](InsState& s) {
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
         s.entry_n = 0;
         s.entry_s = 1;
         s.entry_w = 0;
         s.entry_e = 1;
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", " ", "S", " ", "E"}},
    {"EntryAtHdgTimeHidesFlags", 1, 0, [](InsState& s) {
         // At HDG/TIME and at DIS/GS the echo still shows, but every flag stays blank.
         SelectHdgTime(s);
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", " ", " ", " ", " "}},
    {"EntryAtDisGsHidesFlags", 1, 0, [](InsState& s) {
         SelectDisGs(s);
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", " ", " ", " ", " "}},
    {"EntryAtPosSouthKeyedNorthOfEquator", 1, 0, [](InsState& s) {
         // At the position display, in this case and the next, a flag shows only where the keyed
         // letter and the position's hemisphere agree. Here S is keyed north of the equator and W
         // is keyed at a west position, so only W shows.
         SetPosition(s, 10.0, -20.0);
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
         s.entry_n = 0;
         s.entry_s = 1;
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", " ", " ", "W", " "}},
    {"EntryAtPosNorthKeyedNorthOfEquator", 1, 0, [](InsState& s) {
         SetPosition(s, 10.0, 20.0);
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
     }, {" 47" DEG "26.98", "122" DEG "18.50", "01", "N", " ", " ", " "}},
    {"NoSelectorPositionKeepsTheTexts", 1, 0, [](InsState& s) { s.sel_wpt = 0; },
     {PREVIOUS, PREVIOUS, "01", PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS}},
    {"OffBlanksEverything", 0, 0, [](InsState& s) { SetPosition(s, 47.0, -122.0); },
     {"         ", "         ", "  ", " ", " ", " ", " "}},
    {"OffBlanksTheEntryEcho", 0, 0, [](InsState& s) {
         // Power off blanks the echo just as it blanks the other texts, number display included.
         OpenEntry(s, 1);
         KeyOverviewWaypoint(s);
     }, {"         ", "         ", "  ", " ", " ", " ", " "}},
    {"MainPowerAlone", 0, 1, SetWaypoint,
     {" 51" DEG "28.65", "000" DEG "27.30", "01", "N", " ", "W", " "}},
    {"PowerTwoKeepsEveryText", 0, 2, SetWaypoint,
     {PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS}},
    {"PowerTwoStillBlanksHiddenEcho", 2, 0, [](InsState& s) { OpenEntry(s, 0); },
     {"         ", "         ", PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS}},
    {"NegativePowerKeepsEveryText", -1, 0, SetWaypoint,
     {PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS}},
    {"PowerLowByteOneCountsAsOne", 257, 0, SetWaypoint,
     {" 51" DEG "28.65", "000" DEG "27.30", "01", "N", " ", "W", " "}},
    {"PowerTruncatedToOne", 1.9, 0, SetWaypoint,
     {" 51" DEG "28.65", "000" DEG "27.30", "01", "N", " ", "W", " "}},
    {"PowerTruncatedToZero", 0.9, 0, SetWaypoint,
     {"         ", "         ", "  ", " ", " ", " ", " "}},
};

// Each case gets a fresh CduTest, and with it a reset fake host and tick.
class DisplayTexts : public CduTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayTexts, ShowTheTableTexts) {
    const DisplayCase& c = GetParam();
    // SetPower sets the host tokens and the low-byte copies. The later cases show what counts as
    // on: 257 and 1.9 act as 1 and 0.9 as 0, while 2 and -1 leave the texts as they were (2 still
    // blanks a hidden echo).
    SetPower(c.battery, c.main);
    c.arrange(ins_state);
    // Built after arrange, so every display starts from PREVIOUS.
    Displays displays;
    displays.Update();
    const char* names[] = {"left", "right", "number", "N", "S", "W", "E"};
    for (int i = 0; i < DISPLAY_COUNT; ++i) {
        EXPECT_EQ(displays.Text(i), c.texts[i]) << names[i];
        EXPECT_TRUE(displays.CanaryIntact(i)) << names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayTexts, testing::ValuesIn(DISPLAY_CASES),
                         CaseName());

class DisplayFrame : public CduTest {};

// Power starts at zero in both copies, then the host values change to 1 without the copies. After
// a single callback the host must show exactly these two lookups in this order, and both copies
// must read 1. Every callback is tried on element 0.
TEST_F(DisplayFrame, EachCallbackRefreshesBothPowerCopiesFirst) {
    for (StringCallback callback : CALLBACKS) {
        SetPower(0, 0);
        host.Set(TOKEN_BATTERY_POWER, 1);
        host.Set(TOKEN_MAIN_POWER, 1);
        host.ClearRecords();
        Displays displays;
        callback(&displays.elements[0]);
        EXPECT_EQ(host.lookups(), (std::vector<std::uint32_t>{364, 566}));
        EXPECT_EQ(ins_state.batt_power, 1);
        EXPECT_EQ(ins_state.main_power, 1);
    }
}

// The return value depends only on source_vars[0]: 1.0 for zero, including -0.0, which compares
// equal to zero, and 0.0 for 0.25.
TEST_F(DisplayFrame, ReturnsOneExactlyWhenTheFirstSourceValueIsZero) {
    SetPower(1, 0);
    for (int i = 0; i < DISPLAY_COUNT; ++i) {
        Displays displays;
        EXPECT_EQ(CALLBACKS[i](&displays.elements[i]), 1.0);
        displays.elements[i].source_vars[0].value = 0.25;
        EXPECT_EQ(CALLBACKS[i](&displays.elements[i]), 0.0);
        displays.elements[i].source_vars[0].value = -0.0;
        EXPECT_EQ(CALLBACKS[i](&displays.elements[i]), 1.0);
    }
}

// These extreme values test only that no text exceeds its limit and that no canary is overwritten;
// the texts themselves are not checked.
TEST_F(DisplayFrame, OutOfRangeValuesNeverPassTheBuffer) {
    SetPower(1, 1);
    InsState& s = ins_state;
    s.last_wpt_number = 255;
    s.to_wpt = 200;
    s.pos_lat_whole = INT32_MIN;
    s.pos_lat_min = 1e300;
    s.pos_lon_whole = INT32_MAX;
    s.pos_lon_min = -std::numeric_limits<double>::infinity();
    s.dist_nm = -1e300;
    s.gs_kt = std::numeric_limits<double>::quiet_NaN();
    s.hdg_deg = 1e12;
    s.ete_whole_hours = 255;
    s.ete_minutes = -1e9;
    for (double& digit : s.lat_digit) digit = -123456.0;
    for (double& digit : s.lon_digit) digit = 1e20;
    // All four selectors are cleared before one is set, so each pass has exactly one selected.
    const auto select = [](std::uint8_t* flag) {
        ins_state.sel_pos = ins_state.sel_wpt = ins_state.sel_dis_gs = ins_state.sel_hdg_time = 0;
        *flag = 1;
    };
    // Four selectors times two set modes give eight updates of all seven displays.
    for (std::uint8_t* flag : {&s.sel_pos, &s.sel_wpt, &s.sel_dis_gs, &s.sel_hdg_time})
        for (int set_mode = 0; set_mode <= 1; ++set_mode) {
            select(flag);
            s.set_mode = static_cast<std::uint8_t>(set_mode);
            s.blink_on = 1;
            Displays displays;
            displays.Update();
            for (int i = 0; i < DISPLAY_COUNT; ++i) {
                EXPECT_LE(displays.Text(i).size(), MAX_LENGTH[i]);
                EXPECT_TRUE(displays.CanaryIntact(i));
            }
        }
}

}  // namespace
