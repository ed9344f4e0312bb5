// The seven string callbacks share one frame: refresh the two power copies, write the texts
// of the rows whose conditions hold (each write replaces the whole text, so only the last one
// that holds is written), blank, and return 1.0 when the element's first source value is 0.
#include "cdu/display_text.h"

#include "cdu/power.h"
#include "cdu/text_format.h"
#include "binding/host_calls.h"
#include "binding/win_text.h"
#include "state/conversions.h"
#include "state/ins_state.h"

namespace {

constexpr int DISPLAY_BLANK_WIDTH = 9;
constexpr int NUMBER_BLANK_WIDTH = 2;
constexpr int FLAG_BLANK_WIDTH = 1;

// max_length does not count the NUL, hence the extra byte.
std::size_t Capacity(const StringElement* element) {
    return static_cast<std::size_t>(element->max_length) + 1;
}

double StartFrame(InsState& s, const StringElement* element) {
    // The result depends only on the element's first source value and is taken before the power
    // copies are refreshed.
    const double result = element->source_vars[0].value == 0.0 ? 1.0 : 0.0;
    LookupVar(&s.mv_batt_power);
    // UnitPowered and UnitOff read these copies, so each callback refreshes them before it tests
    // power.
    s.batt_power = LowByte(s.mv_batt_power.value);
    LookupVar(&s.mv_main_power);
    s.main_power = LowByte(s.mv_main_power.value);
    return result;
}

// The TO waypoint lies past the last record of the waypoint file as last read.
bool BeyondFile(const InsState& s) {
    // A signed comparison: a TO waypoint numbered above the last record counts as beyond the file.
    return static_cast<std::int32_t>(s.to_wpt) > s.last_wpt_number;
}

bool WptShown(const InsState& s) {
    return s.sel_wpt == 1 && s.set_mode == 0;
}

bool EchoShown(const InsState& s) {
    return s.set_mode == 1 && s.blink_on == 1;
}

void BlankDisplayIfDue(const InsState& s, StringElement* element) {
    const bool echo_hidden = s.set_mode == 1 && s.blink_on == 0;
    if (UnitOff(s) || echo_hidden)
        WinTextBlank(element->text, Capacity(element), DISPLAY_BLANK_WIDTH);
}

// Each character given as its own one-wide string, as the dash patterns are.
void AppendEach(TextBuffer& out, const char* characters) {
    // Each character is appended as a separate one-wide string.
    for (; *characters != '\0'; ++characters) {
        const char one[2] = {*characters, '\0'};
        AppendString(out, one, 1);
    }
}

void AppendDigit(TextBuffer& out, double digit) {
    // The digit is truncated to an integer and written one wide, without padding.
    AppendInt(out, TruncToI32(digit), 1, false);
}

// "%1s%02d°%05.2f" of " ", whole degrees and minutes.
void AppendLatitude(TextBuffer& out, std::int32_t whole, double minutes) {
    AppendString(out, " ", 1);
    AppendInt(out, whole, 2, true);
    AppendString(out, "\xB0", 0);
    AppendFixed(out, minutes, 5, 2, true);
}

// "%03d°%05.2f".
void AppendLongitude(TextBuffer& out, std::int32_t whole, double minutes) {
    AppendInt(out, whole, 3, true);
    AppendString(out, "\xB0", 0);
    AppendFixed(out, minutes, 5, 2, true);
}

// " dd°dd.dd": the keyed latitude digits.
void AppendLatitudeEcho(TextBuffer& out, const InsState& s) {
    const double* d = s.lat_digit;
    AppendString(out, " ", 1);
    AppendDigit(out, d[0]);
    AppendDigit(out, d[1]);
    AppendString(out, "\xB0", 1);
    AppendDigit(out, d[2]);
    AppendDigit(out, d[3]);
    AppendString(out, ".", 1);
    AppendDigit(out, d[4]);
    AppendDigit(out, d[5]);
}

// "ddd°dd.dd": the keyed longitude digits.
void AppendLongitudeEcho(TextBuffer& out, const InsState& s) {
    const double* d = s.lon_digit;
    AppendDigit(out, d[0]);
    AppendDigit(out, d[1]);
    AppendDigit(out, d[2]);
    AppendString(out, "\xB0", 1);
    AppendDigit(out, d[3]);
    AppendDigit(out, d[4]);
    AppendString(out, ".", 1);
    AppendDigit(out, d[5]);
    AppendDigit(out, d[6]);
}

enum DisplayRow {
    ROW_NONE,
    ROW_POSITION,
    ROW_DIS_GS,
    ROW_DIS_GS_DASHES,
    ROW_HDG_TIME,
    ROW_HDG_TIME_DASHES,
    ROW_WAYPOINT,
    ROW_WAYPOINT_DASHES,
    ROW_ECHO,
    ROW_ECHO_NO_LETTER,     // the echo and a trailing "-": no hemisphere keyed yet
};

// The last row of the display's table whose condition holds; `letter_keyed` is the entry's
// hemisphere test of this display.
DisplayRow ChooseRow(const InsState& s, bool letter_keyed) {
    // The tests run in table order and each one that holds overwrites `row`, so the last one wins.
    // For example, sel_pos and sel_hdg_time both at 1 give ROW_HDG_TIME, and an echo being shown
    // overrides every other row.
    const bool beyond = BeyondFile(s);
    DisplayRow row = ROW_NONE;
    if (s.sel_pos == 1) row = ROW_POSITION;
    if (s.sel_dis_gs == 1) row = ROW_DIS_GS;
    // The dash rows come after their plain rows, so a TO waypoint beyond the file replaces the
    // figures with dashes.
    if (s.sel_dis_gs == 1 && beyond) row = ROW_DIS_GS_DASHES;
    if (s.sel_hdg_time == 1) row = ROW_HDG_TIME;
    if (s.sel_hdg_time == 1 && beyond) row = ROW_HDG_TIME_DASHES;
    if (WptShown(s)) row = ROW_WAYPOINT;
    if (WptShown(s) && beyond) row = ROW_WAYPOINT_DASHES;
    if (EchoShown(s) && letter_keyed) row = ROW_ECHO;
    if (EchoShown(s) && !letter_keyed) row = ROW_ECHO_NO_LETTER;
    return row;
}

void WriteLeft(const InsState& s, StringElement* element, DisplayRow row) {
    // With no row chosen, the previous text stays in place.
    if (row == ROW_NONE) return;   // no write: the text stays
    TextBuffer out = StartText(element->text, Capacity(element));
    switch (row) {
    case ROW_NONE: break;
    case ROW_POSITION: AppendLatitude(out, s.pos_lat_whole, s.pos_lat_min); break;
    case ROW_DIS_GS: AppendFixed(out, s.dist_nm, 6, 2, false); break;
    case ROW_DIS_GS_DASHES: AppendEach(out, "---.--"); break;
    case ROW_HDG_TIME: AppendFixed(out, s.hdg_deg, 5, 1, true); break;
    case ROW_HDG_TIME_DASHES: AppendEach(out, "---.-"); break;
    case ROW_WAYPOINT: AppendLatitude(out, s.wpt_lat_whole, s.wpt_lat_min); break;
    case ROW_WAYPOINT_DASHES: AppendEach(out, " --\xB0--.--"); break;
    case ROW_ECHO: AppendLatitudeEcho(out, s); break;
    case ROW_ECHO_NO_LETTER:
        AppendLatitudeEcho(out, s);
        AppendString(out, "-", 1);
        break;
    }
}

void WriteRight(const InsState& s, StringElement* element, DisplayRow row) {
    if (row == ROW_NONE) return;   // no write: the text stays
    TextBuffer out = StartText(element->text, Capacity(element));
    switch (row) {
    case ROW_NONE: break;
    case ROW_POSITION: AppendLongitude(out, s.pos_lon_whole, s.pos_lon_min); break;
    case ROW_DIS_GS: AppendFixed(out, s.gs_kt, 5, 1, false); break;
    case ROW_DIS_GS_DASHES: AppendEach(out, "  -.-"); break;
    case ROW_HDG_TIME:
        AppendString(out, "", 1);
        AppendInt(out, s.ete_whole_hours, 2, true);
        AppendString(out, ".", 1);
        // Only the low byte of the minutes is written, two wide.
        AppendInt(out, LowByte(s.ete_minutes), 2, true);
        break;
    case ROW_HDG_TIME_DASHES: AppendEach(out, " --.--"); break;
    case ROW_WAYPOINT: AppendLongitude(out, s.wpt_lon_whole, s.wpt_lon_min); break;
    case ROW_WAYPOINT_DASHES: AppendEach(out, "---\xB0--.--"); break;
    case ROW_ECHO: AppendLongitudeEcho(out, s); break;
    case ROW_ECHO_NO_LETTER:
        AppendLongitudeEcho(out, s);
        AppendString(out, "-", 1);
        break;
    }
}

// One hemisphere flag: its letter, the present-position test, the waypoint test and the
// entry's hemisphere flag.
struct FlagRule {
    const char* letter;
    bool position_test;
    bool waypoint_test;
    std::uint8_t entry_flag;
};

void WriteFlag(const InsState& s, StringElement* element, const FlagRule& rule) {
    // A letter is due when a shown row's test holds; a blank is due when it fails, or for modes
    // that show no hemisphere.
    const bool pos = s.sel_pos == 1;
    const bool letter = (pos && rule.position_test) || (WptShown(s) && rule.waypoint_test) ||
                        (EchoShown(s) && rule.entry_flag == 1);
    // Waypoint display beyond the file blanks the flag even when the waypoint test holds, and the
    // distance or heading modes always blank it.
    const bool blank = (pos && !rule.position_test) || (WptShown(s) && !rule.waypoint_test) ||
                       (WptShown(s) && BeyondFile(s)) ||
                       (s.set_mode == 1 && s.blink_on == 0) ||
                       (EchoShown(s) && rule.entry_flag == 0) || s.sel_hdg_time == 1 ||
                       s.sel_dis_gs == 1;
    // When neither a letter nor a blank is due, the text is left as it was.
    if (!letter && !blank) return;
    // "%1s" of the letter or of "": one character either way, written in place.
    char* text = element->text;
    const std::size_t capacity = Capacity(element);
    if (text == nullptr) return;
    // Blank takes precedence over the letter. A capacity of 1 leaves room only for the NUL.
    text[0] = capacity > 1 ? (blank ? ' ' : rule.letter[0]) : '\0';
    if (capacity > 1) text[1] = '\0';
}

void FlagText(const InsState& s, StringElement* element, const FlagRule& rule) {
    if (UnitPowered(s)) WriteFlag(s, element, rule);
    // Power off blanks the flag to one space, after any write made above.
    if (UnitOff(s)) WinTextBlank(element->text, Capacity(element), FLAG_BLANK_WIDTH);
}

}  // namespace

double HOSTCALL LeftDisplayText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    // The left display's echo counts a hemisphere as keyed when S or N was entered; the right
    // display uses E or W.
    const bool letter_keyed = s.entry_s == 1 || s.entry_n == 1;
    if (UnitPowered(s)) WriteLeft(s, element, ChooseRow(s, letter_keyed));
    // Blanking runs after the row write, so power off, or an echo in its blink-off phase,
    // overrides whatever row was written.
    BlankDisplayIfDue(s, element);
    return result;
}

double HOSTCALL RightDisplayText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    const bool letter_keyed = s.entry_e == 1 || s.entry_w == 1;
    if (UnitPowered(s)) WriteRight(s, element, ChooseRow(s, letter_keyed));
    BlankDisplayIfDue(s, element);
    return result;
}

double HOSTCALL WptNumberText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    // The TO waypoint number is written two wide, so 3 gives "03".
    if (UnitPowered(s)) WinTextNumber(element->text, Capacity(element), s.to_wpt);
    if (UnitOff(s)) WinTextBlank(element->text, Capacity(element), NUMBER_BLANK_WIDTH);
    return result;
}

double HOSTCALL NorthFlagText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    // Only the signs are compared, so degrees for the position and radians for the waypoint both
    // work. A latitude of exactly 0 counts as north.
    FlagText(s, element, {"N", s.pos_lat_deg >= 0.0, s.wpt_lat_rad >= 0.0, s.entry_n});
    return result;
}

double HOSTCALL SouthFlagText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    FlagText(s, element, {"S", s.pos_lat_deg < 0.0, s.wpt_lat_rad < 0.0, s.entry_s});
    return result;
}

double HOSTCALL WestFlagText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    // The position longitude is positive east, while the waypoint longitude is positive west. That
    // is why the two tests have opposite signs.
    FlagText(s, element, {"W", s.pos_lon_deg <= 0.0, s.wpt_lon_rad >= 0.0, s.entry_w});
    return result;
}

double HOSTCALL EastFlagText(StringElement* element) {
    InsState& s = ins_state;
    const double result = StartFrame(s, element);
    FlagText(s, element, {"E", s.pos_lon_deg > 0.0, s.wpt_lon_rad < 0.0, s.entry_e});
    return result;
}
