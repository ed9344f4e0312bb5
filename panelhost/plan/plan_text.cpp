// Routes written as the text flight plan that the unit's import reads.
#include "panelhost/plan/plan_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace plan {
namespace {

constexpr std::size_t kTitleBytes = 60;
constexpr std::size_t kIdentBytes = 12;

// A title on one line: control characters become blanks; cut to `bytes` without splitting a
// UTF-8 sequence.
std::string TitleText(std::string_view text) {
    std::string title;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and DEL become blanks, so a newline in a title cannot start a new line
        // of the plan. Bytes from 0x80 up are kept, so UTF-8 survives.
        title += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    if (title.size() > kTitleBytes) {
        // The cut backs off while the byte at it is a UTF-8 continuation byte (10xxxxxx), so it
        // lands on a lead byte. For example, a two-byte character at bytes 59 and 60 gives cut 59
        // and a 59-byte title.
        std::size_t cut = kTitleBytes;
        while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80) --cut;
        title.resize(cut);
    }
    return title;
}

// An identifier of printable ASCII other than what the waypoint line's syntax uses.
std::string IdentText(std::string_view text) {
    std::string ident;
    for (const char c : text) {
        // The limit counts kept characters, so dropped ones do not use it up.
        if (ident.size() == kIdentBytes) break;
        // Only 0x21 to 0x7E pass. Bytes from 0x80 up fail the range whether char is signed or
        // unsigned.
        if (c > 0x20 && c < 0x7F && c != ',' && c != '*' && c != '=' && c != '\'' && c != '"') {
            ident += c;
        }
    }
    return ident;
}

// The kind of waypoint as the text's one letter: airport, intersection, VOR, NDB, or user.
char TypeLetter(std::string_view type) {
    std::string lower;
    for (const char c : type) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Matching is on the lowercased type, so "AIRPORT" and "Airport" agree. "waypoint" counts as
    // an intersection, and any other type, the empty one included, becomes 'U'.
    if (lower == "airport") return 'A';
    if (lower == "intersection" || lower == "waypoint") return 'I';
    if (lower == "vor") return 'V';
    if (lower == "ndb") return 'N';
    return 'U';
}

std::string Line(const char* format, auto... values) {
    char line[128];
    // snprintf cuts whatever goes past 127 characters and always ends the buffer with a NUL.
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

std::string AngleText(double degrees, char positive, char negative) {
    constexpr long long kPerMinute = 10000;   // 10^kMinuteDecimals
    constexpr long long kPerDegree = 60 * kPerMinute;
    // The whole angle is rounded once, to ten-thousandths of a minute, and then split, so rounding
    // carries upward. For example, 47.5 gives 28500000 units, which split into 47, 30 and 0000:
    // "N47* 30.0000'".
    const long long units = std::llround(std::fabs(degrees) * static_cast<double>(kPerDegree));
    // The negative letter is used only when something is left after rounding. For example, -1e-9
    // rounds to 0 units and is written with the positive letter.
    const char letter = degrees < 0 && units != 0 ? negative : positive;
    return Line("%c%lld* %02lld.%04lld'", letter, units / kPerDegree,
                units % kPerDegree / kPerMinute, units % kPerMinute);
}

std::string PlanText(const PlanRoute& route, const std::string& title) {
    const auto ident_or = [](const std::string& given, const RoutePoint* point) {
        std::string ident = IdentText(given);
        return ident.empty() && point != nullptr ? IdentText(point->ident) : ident;
    };
    // These are null for a route with no points, so ident_or then has no fallback.
    const RoutePoint* first = route.points.empty() ? nullptr : &route.points.front();
    const RoutePoint* last = route.points.empty() ? nullptr : &route.points.back();
    // A departure or destination that cleans to empty falls back to the ident of the first or last
    // point.
    std::string text = "[flightplan]\ntitle=" + TitleText(route.title.empty() ? title : route.title) +
                       "\ndepartureID=" + ident_or(route.departure, first) +
                       "\ndestinationID=" + ident_or(route.destination, last) + "\n";
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        const RoutePoint& point = route.points[i];
        std::string ident = IdentText(point.ident);
        // An ident that cleans to empty is named by its 1-based position, while the line counts
        // from 0. For example, the third point is written as waypoint.2=WP3.
        if (ident.empty()) ident = "WP" + std::to_string(i + 1);
        // The altitude is signed and zero-padded to ten characters, so 433 becomes "+000433.00".
        text += "waypoint." + std::to_string(i) + "=" + ident + ", " + TypeLetter(point.type) +
                ", " + AngleText(point.position.lat_deg, 'N', 'S') + ", " +
                AngleText(point.position.lon_deg, 'E', 'W') + ", " +
                Line("%+010.2f", point.altitude_ft) + ",\n";
    }
    return text;
}

}  // namespace plan
