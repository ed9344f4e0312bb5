// The coordinates of a flight plan's waypoint line, scanned and turned into radians.
#include "store/plan_import_scan.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "state/degrees_minutes.h"
#include "store/number_text.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// " %1c": the first character after any white space; fails only at the end of the text.
const char* ScanLetter(const char* text, char* letter) {
    text = SkipSpace(text);
    if (*text == '\0') return nullptr;
    *letter = *text;
    return text + 1;
}

// "%*Ns": skips white space, then 1 to `width` other characters, discarded.
const char* SkipWord(const char* text, std::size_t width) {
    text = SkipSpace(text);
    std::size_t taken = 0;
    while (taken < width && *text != '\0' && !IsSpace(*text)) {
        ++text;
        ++taken;
    }
    return taken == 0 ? nullptr : text;
}

// One hemisphere letter, whole degrees, the rest of that word and the minutes.
const char* ScanAngle(const char* text, char* letter, std::int32_t* whole, float* minutes) {
    text = ScanLetter(text, letter);
    if (text) text = ScanInt32(text, whole);
    if (text) text = SkipWord(text, SIZE_MAX);
    if (text) text = ScanFloat(text, minutes);
    return text;
}

}  // namespace

bool ScanPlanCoordinates(const char* text, PlanCoordinates* out) {
    PlanCoordinates scanned{};
    text = ScanAngle(text, &scanned.lat_letter, &scanned.lat_whole, &scanned.lat_minutes);
    if (text) text = SkipWord(text, 2);     // minute mark and comma
    if (text) text = ScanAngle(text, &scanned.lon_letter, &scanned.lon_whole, &scanned.lon_minutes);
    if (!text || !std::isfinite(scanned.lat_minutes) || !std::isfinite(scanned.lon_minutes)) {
        return false;
    }
    *out = scanned;
    return true;
}

float PlanAngleRadians(std::int32_t whole, float minutes, bool negate) {
    float angle = static_cast<float>(RadiansFromDegreesMinutes(whole, minutes));
    if (negate) angle = 0.0f - angle;
    return angle == 0.0f ? 0.0f : angle;    // never -0
}
