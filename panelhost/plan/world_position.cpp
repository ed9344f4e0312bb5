// The simulator XML plan's position text read into degrees, every fault named.
#include "panelhost/plan/world_position.h"

#include <cctype>

#include "panelhost/plan/plan_numbers.h"

namespace plan {
namespace {

// Walks the text left to right; each Take* returns false and leaves a fault when the text does
// not go on as expected.
class PositionCursor {
public:
    // The cursor keeps a view of the caller's text, which must outlive it.
    explicit PositionCursor(std::string_view text) : text_(text) {}

    // Blanks are skipped before every piece, so they may stand between any two. The text is
    // consumed only on a match.
    bool Take(char wanted) {
        SkipBlanks();
        if (text_.empty() || text_.front() != wanted) return false;
        text_.remove_prefix(1);
        return true;
    }

    bool TakeDegreeSign() {
        SkipBlanks();
        // The degree sign is tried first as its UTF-8 bytes C2 B0, then as the single Latin-1 byte
        // B0.
        for (const std::string_view sign : {std::string_view("\xC2\xB0"), std::string_view("\xB0")}) {
            if (text_.starts_with(sign)) {
                text_.remove_prefix(sign.size());
                return true;
            }
        }
        return false;
    }

    // An unsigned decimal number: digits and at most one point.
    bool TakeNumber(double& value) {
        SkipBlanks();
        std::size_t length = 0;
        // Digits and points are collected, and DecimalNumber then refuses an empty run or "1.2.3".
        // A failure leaves the text untouched. No sign is taken, since the hemisphere letter
        // carries it.
        while (length < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[length])) || text_[length] == '.')) {
            ++length;
        }
        const std::optional<double> number = DecimalNumber(text_.substr(0, length));
        if (!number) return false;
        value = *number;
        text_.remove_prefix(length);
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return text_.empty();
    }

    std::string_view rest() const { return text_; }

private:
    void SkipBlanks() {
        while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t' ||
                                  text_.front() == '\r' || text_.front() == '\n')) {
            text_.remove_prefix(1);
        }
    }

    std::string_view text_;
};

// One angle: letter, degrees, degree sign, minutes ', seconds ". Returns the fault, or empty.
std::string TakeAngle(PositionCursor& cursor, const char* name, char positive, char negative,
                      double limit_deg, double& angle_deg) {
    // Only the exact capital letters match, and the positive one is tried first.
    const bool is_positive = cursor.Take(positive);
    if (!is_positive && !cursor.Take(negative)) {
        return std::string(name) + ": no hemisphere letter " + positive + " or " + negative;
    }
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
    if (!cursor.TakeNumber(degrees) || !cursor.TakeDegreeSign()) {
        return std::string(name) + ": no whole degrees followed by a degree sign";
    }
    if (!cursor.TakeNumber(minutes) || !cursor.Take('\'')) {
        return std::string(name) + ": no minutes followed by '";
    }
    if (!cursor.TakeNumber(seconds) || !cursor.Take('"')) {
        return std::string(name) + ": no seconds followed by \"";
    }
    // Minutes and seconds are each kept below 60. Degrees are bounded only through the total
    // below.
    if (minutes >= 60 || seconds >= 60) {
        return std::string(name) + ": minutes and seconds must be below 60";
    }
    // For example, 47° 26' 59" gives 47 + 0.433333 + 0.016389 = 47.449722.
    const double magnitude = degrees + minutes / 60 + seconds / 3600;
    // A total equal to the limit is accepted, so S90° 0' 0" reads as -90.
    if (magnitude > limit_deg) {
        return std::string(name) + " beyond " + std::to_string(static_cast<int>(limit_deg)) +
               " degrees";
    }
    angle_deg = is_positive ? magnitude : -magnitude;
    return {};
}

}  // namespace

// The text is read as latitude, comma, longitude, then optionally a comma and an altitude. Reading
// stops at the first fault, which then holds its message. For example: N47° 26' 59.00",W122° 18'
// 30.00",+000433.00.
PositionReading ReadWorldPosition(std::string_view text) {
    PositionReading reading;
    PositionCursor cursor(text);
    reading.fault = TakeAngle(cursor, "latitude", 'N', 'S', 90, reading.position.lat_deg);
    if (!reading.fault.empty()) return reading;
    if (!cursor.Take(',')) {
        reading.fault = "no comma after the latitude";
        return reading;
    }
    reading.fault = TakeAngle(cursor, "longitude", 'E', 'W', 180, reading.position.lon_deg);
    // A text that ends right after the longitude is whole: it simply has no altitude.
    if (!reading.fault.empty() || cursor.AtEnd()) return reading;
    if (!cursor.Take(',')) {
        reading.fault = "no comma after the longitude";
        return reading;
    }
    // The rest must be one decimal number in full, so anything after it refuses the position. A
    // leading plus is allowed.
    const std::optional<double> altitude = DecimalNumber(cursor.rest());
    // Both bounds are excluded, matching the altitude range a route point keeps.
    if (!altitude || *altitude <= -1e6 || *altitude >= 1e6) {
        reading.fault = "altitude not a number of feet below a million";
        return reading;
    }
    reading.altitude_ft = *altitude;
    return reading;
}

}  // namespace plan
