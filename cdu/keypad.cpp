// Keypad coordinate entry. Positions: 1 latitude letter, 2 to 7 latitude digits, 8 longitude
// letter, 9 to 15 longitude digits, 16 complete. Every key runs inside the key latch.
#include "cdu/keypad.h"

#include "cdu/key_latch.h"
#include "cdu/power.h"
#include "state/degrees_minutes.h"
#include "state/ins_state.h"
#include "store/waypoint_store.h"

namespace {

// The value every digit slot holds until it is keyed; ResetDigits and ClearPosition put it back.
constexpr double UNKEYED_DIGIT = 8.0;
// The position reached once the fifteenth digit is keyed; INSERT acts only at exactly this
// position.
constexpr std::uint8_t ENTRY_COMPLETE = 16;

void ResetDigits(InsState& s) {
    for (double& digit : s.lat_digit) digit = UNKEYED_DIGIT;
    for (double& digit : s.lon_digit) digit = UNKEYED_DIGIT;
}

void Advance(InsState& s) {
    ++s.entry_pos;   // one byte: 255 becomes 0
}

void Store(InsState& s, double& field, int digit) {
    field = digit;
    Advance(s);
}

void SetLetter(InsState& s, std::uint8_t& flag) {
    flag = 1;
    Advance(s);
}

// Key `digit` at the current position; a refused key leaves everything as it is.
void EnterDigit(InsState& s, int digit) {
    const std::uint8_t pos = s.entry_pos;
    switch (pos) {
    case 1:
        if (digit == 2) SetLetter(s, s.entry_n);
        if (digit == 8) SetLetter(s, s.entry_s);
        break;
    case 2:
        if (digit <= 8) Store(s, s.lat_digit[0], digit);
        break;
    case 4:
        if (digit <= 5) Store(s, s.lat_digit[2], digit);
        break;
    // Positions 3, 5, 6 and 7 go to slots 1, 3, 4 and 5.
    case 3: case 5: case 6: case 7:
        Store(s, s.lat_digit[pos - 2], digit);
        break;
    case 8:
        if (digit == 4) SetLetter(s, s.entry_w);
        if (digit == 6) SetLetter(s, s.entry_e);
        break;
    case 9:
        // Only 0 or 1 may lead the longitude. The keyed value is kept so that position 10 can
        // apply the 180-degree rule.
        if (digit <= 1) {
            s.lon_hundreds_one = static_cast<std::uint8_t>(digit);
            Store(s, s.lon_digit[0], digit);
        }
        break;
    case 10:
        // The 180-degree rule: after 1 8 (or a keyed 1 9, taken as 1 8) only 0 is taken.
        if (digit == 8) s.lon_at_180 = s.lon_hundreds_one;
        // A leading 0 keeps 9, as in 090. A leading 1 turns 9 into 8, so keys 1 9 store 1 8 and
        // lock the later digits to 0.
        if (digit == 9) {
            s.lon_at_180 = s.lon_hundreds_one == 0 ? 0 : 1;
            if (s.lon_at_180 == 1) digit = 8;
        }
        Store(s, s.lon_digit[1], digit);
        break;
    case 12:
        if (digit <= 5) Store(s, s.lon_digit[3], digit);
        break;
    // Positions 11, 13, 14 and 15 go to lon_digit slots 2, 4, 5 and 6.
    case 11: case 13: case 14: case 15:
        Store(s, s.lon_digit[pos - 9], digit);
        break;
    default:   // complete, or over-stepped: the position moves on, nothing is stored
        Advance(s);
        break;
    }
}

// The latch test comes first, so a latched key is ignored whatever it would key. A digit refused
// by the 180-degree lock takes no latch, so its pressed image never shows.
std::int32_t PressDigit(InsState& s, int digit) {
    const auto key = static_cast<KeyIndex>(KEY_0 + digit);
    if (KeyLatched(s, key)) return 0;
    if (digit != 0 && s.lon_at_180 == 1) return 0;   // refused without a latch
    EnterDigit(s, digit);
    LatchKey(s, key);
    return 0;
}

// Steps back first, then clears the slot at the new position, which is the last one keyed. From
// position 3, after N and 4, the position becomes 2 and lat_digit[0] is reset. Backing onto
// position 10 also lifts the 180-degree lock.
void ClearPosition(InsState& s) {
    const std::uint8_t pos = --s.entry_pos;   // one byte: 0 becomes 255
    if (pos == 1) {
        s.entry_n = 0;
        s.entry_s = 0;
    } else if (pos >= 2 && pos <= 7) {
        s.lat_digit[pos - 2] = UNKEYED_DIGIT;
    } else if (pos == 8) {
        s.entry_w = 0;
        s.entry_e = 0;
    } else if (pos == 9) {
        s.lon_digit[0] = UNKEYED_DIGIT;
    } else if (pos == 10) {
        s.lon_digit[1] = UNKEYED_DIGIT;
        s.lon_at_180 = 0;
    } else if (pos >= 11 && pos <= 15) {
        s.lon_digit[pos - 9] = UNKEYED_DIGIT;
    }
}

// The keyed entry in radians; a zero is never negated.
void InsertEntry(InsState& s) {
    s.wpt_reload = 1;
    s.set_mode = 0;
    s.blink_on = 0;
    // Latitude is two degree digits plus minutes with tenths and hundredths; 4 5 3 0 1 2 gives 45
    // degrees 30.12 minutes. Longitude uses three degree digits; 1 2 2 1 5 3 0 gives 122 degrees
    // 15.30 minutes.
    const double* l = s.lat_digit;
    const double* g = s.lon_digit;
    double latitude = RadiansFromDegreesMinutes(10.0 * l[0] + l[1],
                                                10.0 * l[2] + l[3] + 0.1 * l[4] + 0.01 * l[5]);
    double longitude = RadiansFromDegreesMinutes(100.0 * g[0] + 10.0 * g[1] + g[2],
                                                 10.0 * g[3] + g[4] + 0.1 * g[5] + 0.01 * g[6]);
    if (s.entry_s == 1 && latitude != 0.0) latitude = 0.0 - latitude;
    if (s.entry_e == 1 && longitude != 0.0) longitude = 0.0 - longitude;   // west positive
    // The entry is written to the current TO waypoint. The letters and position are then cleared,
    // so the next SET starts afresh.
    StoreWaypoint(s, s.to_wpt, latitude, longitude);
    s.entry_n = 0;
    s.entry_s = 0;
    s.entry_w = 0;
    s.entry_e = 0;
    s.entry_pos = 0;
}

}  // namespace

// SET toggles entry mode. It enters only from off and with power, and then resets the position,
// letters, digits and 180-degree lock. Every other press leaves the mode, and both cases latch the
// key.
std::int32_t HOSTCALL OnSet(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_SET)) return 0;
    if (s.set_mode == 0 && UnitPowered(s)) {
        s.set_mode = 1;
        s.wpt_reload = 1;
        s.entry_pos = 1;
        s.entry_n = 0;
        s.entry_s = 0;
        s.entry_w = 0;
        s.entry_e = 0;
        s.lon_at_180 = 0;
        ResetDigits(s);
    } else {
        s.set_mode = 0;
    }
    LatchKey(s, KEY_SET);
    return 0;
}

std::int32_t HOSTCALL OnInsert(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_INSERT)) return 0;
    // INSERT before the entry is complete does nothing but latch its key.
    if (s.set_mode == 1 && s.entry_pos == ENTRY_COMPLETE) InsertEntry(s);
    LatchKey(s, KEY_INSERT);
    return 0;
}

std::int32_t HOSTCALL OnClear(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_CLEAR)) return 0;
    ClearPosition(s);
    LatchKey(s, KEY_CLEAR);
    return 0;
}

// Each digit handler passes its own digit to PressDigit, whose latch index is KEY_0 plus that
// digit.
std::int32_t HOSTCALL OnKey0(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 0); }
std::int32_t HOSTCALL OnKey1(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 1); }
std::int32_t HOSTCALL OnKey2(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 2); }
std::int32_t HOSTCALL OnKey3(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 3); }
std::int32_t HOSTCALL OnKey4(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 4); }
std::int32_t HOSTCALL OnKey5(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 5); }
std::int32_t HOSTCALL OnKey6(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 6); }
std::int32_t HOSTCALL OnKey7(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 7); }
std::int32_t HOSTCALL OnKey8(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 8); }
std::int32_t HOSTCALL OnKey9(PixelPoint*, std::uint32_t) { return PressDigit(ins_state, 9); }
