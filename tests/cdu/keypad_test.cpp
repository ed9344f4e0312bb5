// Keypad coordinate entry: the acceptance table, the 180-degree rule, CLEAR, INSERT with the
// waypoint file, SET, and the key latch every key passes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "cdu/keypad.h"
#include "store/waypoint_store.h"
#include "tests/cdu/cdu_fixture.h"
#include "tests/support/work_dir.h"

namespace {

// The entry fields, compared as a whole.
struct Entry {
    // Mirrors the entry fields of ins_state one for one, so a whole entry is checked with the
    // defaulted == and any stray change to a flag, the position or a digit fails the comparison.
    std::uint8_t pos, n, s, w, e, hundreds_one, at_180;
    std::array<double, 6> lat;
    std::array<double, 7> lon;
    bool operator==(const Entry&) const = default;
};

// The digit arrays are copied byte for byte with sizes taken from ins_state, so lat_digit and
// lon_digit must hold exactly 6 and 7 doubles to fit these arrays.
Entry Read() {
    const InsState& st = ins_state;
    Entry entry{st.entry_pos, st.entry_n, st.entry_s, st.entry_w, st.entry_e,
                st.lon_hundreds_one, st.lon_at_180, {}, {}};
    std::memcpy(entry.lat.data(), st.lat_digit, sizeof st.lat_digit);
    std::memcpy(entry.lon.data(), st.lon_digit, sizeof st.lon_digit);
    return entry;
}

// gtest finds this through argument-dependent lookup when an Entry comparison fails; the int()
// casts make the uint8_t fields print as numbers rather than as characters.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "pos " << int(e.pos) << " N" << int(e.n) << " S" << int(e.s) << " W" << int(e.w)
        << " E" << int(e.e) << " one " << int(e.hundreds_one) << " at180 " << int(e.at_180)
        << " lat";
    for (double d : e.lat) *os << ' ' << d;
    *os << " lon";
    for (double d : e.lon) *os << ' ' << d;
}

// The digit field a position fills, or null for a letter position and for the others.
double* DigitField(Entry& entry, int position) {
    // Positions 2 to 7 fill lat[0..5] and positions 9 to 15 fill lon[0..6], so position 9, the
    // longitude hundreds, maps to lon[0]; positions 1 and 8 are the letters.
    if (position >= 2 && position <= 7) return &entry.lat[position - 2];
    if (position >= 9 && position <= 15) return &entry.lon[position - 9];
    return nullptr;
}

// Any letter other than N, S or W falls to e, so the tables below use only N, S, W and E.
std::uint8_t* LetterField(Entry& entry, char letter) {
    switch (letter) {
    case 'N': return &entry.n;
    case 'S': return &entry.s;
    case 'W': return &entry.w;
    default: return &entry.e;
    }
}

// For each position, what keys 0 to 9 do: a figure is stored, a letter is chosen, "-" is
// refused, "+" only moves the position on.
struct PositionCase {
    const char* name;
    std::uint8_t position;
    // Ten characters, indexed by the key's digit.
    const char* keys;
};

// Example: "012345678-" at position 2 stores keys 0 to 8 in lat[0] and refuses 9, and position 9
// takes only 0 and 1; at position 255, "+" wraps the uint8_t position to 0.
const PositionCase POSITION_CASES[] = {
    {"LatitudeLetter", 1, "--N-----S-"},
    {"LatitudeTens", 2, "012345678-"},
    {"LatitudeUnits", 3, "0123456789"},
    {"LatitudeMinuteTens", 4, "012345----"},
    {"LatitudeMinuteUnits", 5, "0123456789"},
    {"LatitudeTenths", 6, "0123456789"},
    {"LatitudeHundredths", 7, "0123456789"},
    {"LongitudeLetter", 8, "----W-E---"},
    {"LongitudeHundreds", 9, "01--------"},
    {"LongitudeTens", 10, "0123456789"},
    {"LongitudeUnits", 11, "0123456789"},
    {"LongitudeMinuteTens", 12, "012345----"},
    {"LongitudeMinuteUnits", 13, "0123456789"},
    {"LongitudeTenths", 14, "0123456789"},
    {"LongitudeHundredths", 15, "0123456789"},
    {"Complete", 16, "++++++++++"},
    {"OverStepped", 17, "++++++++++"},
    {"Zero", 0, "++++++++++"},
    {"LastByte", 255, "++++++++++"},
};

class KeypadAcceptance : public CduTest, public testing::WithParamInterface<PositionCase> {};

// Each key starts from a fresh InsState with entry mode open, so the keys never see each other's
// position, digits or latch.
TEST_P(KeypadAcceptance, EachKeyStoresChoosesRefusesOrSteps) {
    const PositionCase& c = GetParam();
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE("key " + std::to_string(digit));
        ins_state = InsState{};
        ins_state.set_mode = 1;
        ins_state.entry_pos = c.position;
        Entry expected = Read();
        const char outcome = c.keys[digit];
        // A stored figure also advances the position; for example, key 3 at position 4 sets lat[2]
        // to 3 and pos to 5.
        if (outcome >= '0' && outcome <= '9') {
            *DigitField(expected, c.position) = outcome - '0';
            ++expected.pos;
        } else if (outcome == '+') {
            ++expected.pos;
        } else if (outcome != '-') {
            *LetterField(expected, outcome) = 1;
            ++expected.pos;
        }
        // At the longitude hundreds, an accepted key also records its own digit as the one flag:
        // key 1 sets it to 1 and key 0 to 0.
        if (c.position == 9 && outcome != '-') expected.hundreds_one = std::uint8_t(digit);
        Click(DIGIT_KEYS[digit]);
        EXPECT_EQ(Read(), expected);
        // Accepted or refused, the key latches until 5 ticks on.
        EXPECT_EQ(ins_state.key_latch[KEY_0 + digit], 1);
        EXPECT_EQ(ins_state.key_release[KEY_0 + digit], tick + 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, KeypadAcceptance, testing::ValuesIn(POSITION_CASES),
                         CaseName());

class Keypad : public CduTest {
protected:
    // Every Keypad test starts with the power on.
    Keypad() { SetPower(1, 0); }

    // ASSERT_EQ in a helper ends only this helper when it fails; the calling test carries on.
    void OpenEntry() {
        Type(OnSet);
        ASSERT_EQ(ins_state.set_mode, 1);
    }
};

// Key 2 at position 1 chooses N and moves to position 2. Until the latch frees, a second press of
// the same key does nothing.
TEST_F(Keypad, LatchRefusesPressesForFiveTicks) {
    OpenEntry();
    Click(OnKey2);
    EXPECT_EQ(ins_state.entry_n, 1);
    EXPECT_EQ(ins_state.key_release[KEY_0 + 2], tick + 5);
    Advance(4);
    ins_state.entry_n = 0;
    Click(OnKey2);   // still latched: ignored entirely
    EXPECT_EQ(ins_state.entry_n, 0);
    // A live press here would have stored 2 in lat[0] and moved on to position 3.
    EXPECT_EQ(ins_state.entry_pos, 2);
    Advance(1);      // the fifth tick releases
    EXPECT_EQ(ins_state.key_latch[KEY_0 + 2], 0);
    EXPECT_EQ(ins_state.key_release[KEY_0 + 2], -1);
    Click(OnKey4);
    // Key 4 at position 2 is a different key and fills the latitude tens.
    EXPECT_EQ(ins_state.lat_digit[0], 4.0);
}

// Keys: N, 47 26.98, W, then longitude 1 and 9. A hundreds of 1 clamps the keyed 9 to 8 and
// applies the 180 rule.
TEST_F(Keypad, OneHundredAndEightyDegreesTakesOnlyZeros) {
    WorkDir dir;              // the INSERT below writes the waypoint file
    OpenEntry();
    TypeDigits("2" "472698" "4" "19");
    EXPECT_EQ(ins_state.lon_digit[0], 1.0);
    EXPECT_EQ(ins_state.lon_digit[1], 8.0);   // a keyed 19 becomes 18
    EXPECT_EQ(ins_state.lon_at_180, 1);
    for (int digit = 1; digit <= 9; ++digit) {
        Click(DIGIT_KEYS[digit]);
        // Unlike the refusals in the acceptance table, keys refused by the 180 rule leave no
        // latch.
        EXPECT_EQ(ins_state.key_latch[KEY_0 + digit], 0) << digit;   // refused unlatched
    }
    EXPECT_EQ(ins_state.entry_pos, 11);
    Type(OnClear);            // back to position 10: the rule is lifted
    EXPECT_EQ(ins_state.lon_at_180, 0);
    TypeDigits("7");
    EXPECT_EQ(ins_state.lon_digit[1], 7.0);
    Type(OnClear);
    TypeDigits("8");          // 1 8 again
    EXPECT_EQ(ins_state.lon_at_180, 1);
    // Positions 11 to 15 accept the zeros, so the entry reaches 16 and INSERT is allowed.
    TypeDigits("00000");
    EXPECT_EQ(ins_state.entry_pos, 16);
    Type(OnInsert);
    EXPECT_EQ(ins_state.set_mode, 0);
    OpenEntry();              // a fresh entry takes N and S again
    TypeDigits("8");
    EXPECT_EQ(ins_state.entry_s, 1);
    EXPECT_EQ(ins_state.entry_pos, 2);
}

// With the hundreds at 0, a tens of 9 is kept as 9 and does not apply the 180 rule; the units then
// accept 9 as well.
TEST_F(Keypad, NineAfterZeroHundredsIsNinety) {
    OpenEntry();
    TypeDigits("2" "000000" "6" "09");
    EXPECT_EQ(ins_state.lon_digit[1], 9.0);
    EXPECT_EQ(ins_state.lon_at_180, 0);
    TypeDigits("9");
    EXPECT_EQ(ins_state.lon_digit[2], 9.0);
}

// A complete entry sits at position 16; one more digit only steps to 17, and INSERT is refused
// there.
TEST_F(Keypad, DigitAfterCompleteEntryBlocksInsertUntilClear) {
    OpenEntry();
    TypeDigits("2" "472698" "4" "1221850");
    const Entry complete = Read();
    TypeDigits("3");
    EXPECT_EQ(ins_state.entry_pos, 17);
    Type(OnInsert);
    EXPECT_EQ(ins_state.set_mode, 1);   // refused
    Type(OnClear);
    EXPECT_EQ(Read(), complete);        // back to 16, nothing reset
}

// Position 0 only steps, so after CLEAR the key 2 moves to position 1 without choosing N.
TEST_F(Keypad, ClearAtPositionOneGoesToZeroAndAKeyComesBack) {
    OpenEntry();
    Type(OnClear);
    EXPECT_EQ(ins_state.entry_pos, 0);
    const Entry at_zero = Read();
    TypeDigits("2");
    Entry expected = at_zero;
    expected.pos = 1;
    EXPECT_EQ(Read(), expected);        // N was not chosen
}

// CLEAR from a position: the field of the position before it is reset.
struct ClearCase {
    const char* name;
    std::uint8_t position;
    // Applies to the expected entry the reset that CLEAR should make.
    void (*reset)(Entry&);
};

// CLEAR from position p steps back to p-1 and resets the field of position p-1. A digit goes back
// to 8.0 and a letter pair is cleared; for example, from 3, lat[0] becomes 8.0. From 0, the
// uint8_t position wraps to 255.
const ClearCase CLEAR_CASES[] = {
    {"LatitudeLetter", 2, [](Entry& e) { e.n = e.s = 0; }},
    {"LatitudeTens", 3, [](Entry& e) { e.lat[0] = 8.0; }},
    {"LatitudeHundredths", 8, [](Entry& e) { e.lat[5] = 8.0; }},
    {"LongitudeLetter", 9, [](Entry& e) { e.w = e.e = 0; }},
    {"LongitudeHundredsKeepsTheOneFlag", 10, [](Entry& e) { e.lon[0] = 8.0; }},
    {"LongitudeTensLiftsThe180Rule", 11, [](Entry& e) { e.lon[1] = 8.0; e.at_180 = 0; }},
    {"LongitudeUnits", 12, [](Entry& e) { e.lon[2] = 8.0; }},
    {"LongitudeHundredths", 16, [](Entry& e) { e.lon[6] = 8.0; }},
    {"OverSteppedResetsNothing", 17, [](Entry&) {}},
    {"PositionOneResetsNothing", 1, [](Entry&) {}},
    {"ZeroWrapsResettingNothing", 0, [](Entry&) {}},
};

class KeypadClear : public CduTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(KeypadClear, StepsBackAndResetsThatField) {
    // Entry mode is not opened and the power is not set, so CLEAR is tested from CduTest's
    // starting state alone.
    InsState& s = ins_state;
    s.entry_pos = GetParam().position;
    s.entry_n = s.entry_s = s.entry_w = s.entry_e = 1;
    s.lon_hundreds_one = 1;
    s.lon_at_180 = 1;
    // Distinct digits (0..5 and 0..6) make a reset to 8.0 visible in exactly one slot.
    for (int k = 0; k < 6; ++k) s.lat_digit[k] = k;
    for (int k = 0; k < 7; ++k) s.lon_digit[k] = k;
    Entry expected = Read();
    --expected.pos;
    GetParam().reset(expected);
    Click(OnClear);
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(s.key_latch[KEY_CLEAR], 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, KeypadClear, testing::ValuesIn(CLEAR_CASES), CaseName());

// The first SET opens entry mode, the second closes it and keeps position 4 and the digits, and
// the third reopens it. The reopening asks for a waypoint reload, returns to position 1, clears N
// and puts 8.0 in every latitude digit.
TEST_F(Keypad, SetTwiceClosesKeepingDigitsAndAThirdResetsThem) {
    OpenEntry();
    TypeDigits("2" "47");
    Type(OnSet);
    EXPECT_EQ(ins_state.set_mode, 0);
    EXPECT_EQ(ins_state.entry_pos, 4);
    EXPECT_EQ(ins_state.lat_digit[1], 7.0);
    ins_state.wpt_reload = 0;
    Type(OnSet);
    EXPECT_EQ(ins_state.set_mode, 1);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    EXPECT_EQ(ins_state.entry_pos, 1);
    EXPECT_EQ(ins_state.entry_n, 0);
    for (double digit : ins_state.lat_digit) EXPECT_EQ(digit, 8.0);
}

// Without power, SET neither opens entry mode nor asks for a reload, but the key still latches.
TEST_F(Keypad, SetWithoutPowerOnlyLatches) {
    SetPower(0, 0);
    ins_state.wpt_reload = 0;
    Click(OnSet);
    EXPECT_EQ(ins_state.set_mode, 0);
    EXPECT_EQ(ins_state.wpt_reload, 0);
    EXPECT_EQ(ins_state.entry_pos, 0);
    EXPECT_EQ(ins_state.key_latch[KEY_SET], 1);
}

// With entry mode closed, key 5 at position 3 still fills lat[1].
TEST_F(Keypad, DigitKeysChangeTheEntryOutsideEntryModeToo) {
    ins_state.entry_pos = 3;
    TypeDigits("5");
    EXPECT_EQ(ins_state.lat_digit[1], 5.0);
    EXPECT_EQ(ins_state.set_mode, 0);
}

// INSERT needs both open entry mode and position 16; it fails here first on the mode, then on the
// incomplete position 4.
TEST_F(Keypad, InsertOutsideEntryModeOrIncompleteOnlyLatches) {
    WorkDir dir;
    ins_state.entry_pos = 16;           // complete, but entry mode closed
    Type(OnInsert);
    EXPECT_FALSE(dir.Exists("WAYPOINTS.DAT"));
    EXPECT_EQ(ins_state.entry_pos, 16);
    OpenEntry();
    TypeDigits("2" "47");
    Click(OnInsert);
    EXPECT_EQ(ins_state.set_mode, 1);
    EXPECT_EQ(ins_state.key_latch[KEY_INSERT], 1);
    EXPECT_FALSE(dir.Exists("WAYPOINTS.DAT"));
}

// INSERT of a keyed waypoint, through the waypoint file.
struct InsertCase {
    const char* name;
    // Key 2 chooses N, 8 S, 4 W and 6 E.
    const char* keys;           // from position 1 to 16
    // Loaded into to_wpt, the record INSERT writes.
    std::uint8_t number;
    const char* file_before;    // records the navigation computer last read
    // Loaded into last_wpt_number before the keys are typed.
    std::int32_t records_before;
    const char* file_after;
};

// Each record is a number, then latitude and longitude in radians with 8 decimals, north and west
// positive. For example, N 47 26.98 is 47.4497 degrees, or 0.82815289. A number one past the
// records appends, while a number that is already present replaces that record.
const InsertCase INSERT_CASES[] = {
    {"OverviewWaypointCreatesTheFile", "2" "472698" "4" "1221850", 1, nullptr, 0,
     "1 0.82815289 2.13468313\n"},
    {"SouthEastAppendedAsThirdRecord", "8" "335150" "6" "1511225", 3,
     "1 0.82815289 2.13468313\n2 0.10000000 -0.20000000\n", 2,
     "1 0.82815289 2.13468313\n2 0.10000000 -0.20000000\n3 -0.59093940 -2.63901067\n"},
    {"ZeroSouthAndEastStoredPositive", "8" "000000" "6" "0000000", 1, nullptr, 0,
     "1 0.00000000 0.00000000\n"},
    {"EastOneEightyReplacesTheSecondRecord", "2" "000000" "6" "1800000", 2,
     "1 0.10000000 0.20000000\n2 0.30000000 0.40000000\n", 2,
     "1 0.10000000 0.20000000\n2 0.00000000 -3.14159274\n"},
};

class KeypadInsert : public Keypad, public testing::WithParamInterface<InsertCase> {};

// blink_on and wpt_reload are set to the opposite of their expected results so that INSERT's
// clearing of one and setting of the other shows.
TEST_P(KeypadInsert, WritesTheWaypointAndClosesEntryMode) {
    const InsertCase& c = GetParam();
    WorkDir dir;
    if (c.file_before != nullptr) dir.Write("WAYPOINTS.DAT", c.file_before);
    ins_state.last_wpt_number = c.records_before;
    ins_state.to_wpt = c.number;
    OpenEntry();
    TypeDigits(c.keys);
    ASSERT_EQ(ins_state.entry_pos, 16);
    const Entry keyed = Read();
    ins_state.wpt_reload = 0;
    ins_state.blink_on = 1;
    Click(OnInsert);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), c.file_after);
    EXPECT_EQ(ins_state.set_mode, 0);
    EXPECT_EQ(ins_state.blink_on, 0);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    Entry expected = keyed;             // the digits stay; letters and position are cleared
    expected.pos = 0;
    expected.n = expected.s = expected.w = expected.e = 0;
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(ins_state.key_latch[KEY_INSERT], 1);
}

INSTANTIATE_TEST_SUITE_P(Waypoints, KeypadInsert, testing::ValuesIn(INSERT_CASES), CaseName());

}  // namespace
