// The host's flight plan reader on any file: text or XML, it reads into a plan the unit can fly
// or refuses with one line naming the file; an XML plan's text reads back as the same plan.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"

namespace {

constexpr const char* kPath = "fuzz.pln";

[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

void Require(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition) Fail(what, detail);
}

// The lines are in plan order and the waypoints within the unit's table.
void CheckPlan(const plan::FlightPlan& read) {
    Require(read.waypoints.size() >= 2 && read.waypoints.size() <= 99, "waypoint count",
            std::to_string(read.waypoints.size()));
    for (std::size_t i = 1; i < read.waypoints.size(); ++i) {
        Require(read.waypoints[i - 1].line < read.waypoints[i].line, "waypoints out of order");
    }
    Require(!read.title.empty() && read.title.find('\n') == std::string::npos, "title",
            read.title);
}

// An XML plan's text: an even header, every line shorter than the unit's reads, positions on
// the globe, and read again as text it gives the same waypoints to the bit.
void CheckXmlText(const plan::FlightPlan& read) {
    std::string_view text = read.bytes;
    int lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Require(end != std::string_view::npos && end < 99, "text line too long or unended",
                text.substr(0, 120));
        text.remove_prefix(end + 1);
        ++lines;
    }
    Require(lines == 4 + static_cast<int>(read.waypoints.size()), "text lines", read.bytes);
    for (const plan::Waypoint& waypoint : read.waypoints) {
        Require(waypoint.lat_deg >= -90 && waypoint.lat_deg <= 90 && waypoint.lon_deg >= -180 &&
                    waypoint.lon_deg <= 180,
                "position off the globe", read.bytes);
    }
    const plan::FlightPlan again = plan::ParseFlightPlan(kPath, read.bytes);
    Require(again.format == plan::PlanFormat::kText && again.skipped_lines.empty() &&
                again.waypoints.size() == read.waypoints.size() && again.title == read.title,
            "text reads back otherwise", read.bytes);
    for (std::size_t i = 0; i < read.waypoints.size(); ++i) {
        Require(again.waypoints[i].lat_deg == read.waypoints[i].lat_deg &&
                    again.waypoints[i].lon_deg == read.waypoints[i].lon_deg,
                "waypoint reads back elsewhere", read.bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const plan::FlightPlan read = plan::ParseFlightPlan(kPath, bytes);
        CheckPlan(read);
        if (read.format == plan::PlanFormat::kText) {
            Require(read.bytes == bytes, "a text plan's bytes changed");
        } else {
            CheckXmlText(read);
        }
    } catch (const plan::PlanError& error) {
        const std::string_view message = error.what();
        Require(message.starts_with(kPath) && message.find('\n') == std::string_view::npos,
                "refusal not one line naming the file", message);
    }
    return 0;
}
