// How panelhost starts FlightGear (fgfs) for the bridge: the aircraft in the air where the flight
// begins, and the three channels of an endpoint (endpoint.h) on the ports given. The one place
// the launch arguments are written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flightgear {

struct Wind {
    double from_deg = 0;  // true
    double kt = 0;
};

// "DIR@KT", a wind from DIR degrees true (0 to 360) at KT knots (0 to 300); nothing otherwise.
std::optional<Wind> ParseWind(std::string_view text);

struct WindowPlace {
    int width = 1024;
    int height = 768;
    std::optional<int> x, y;  // its top left corner on the screen; the window system's choice
};

// What a pilot chooses of FlightGear's flight.
struct LaunchSettings {
    std::string aircraft = "c172p";  // FlightGear's name of it
    double altitude_ft = 5000;
    double airspeed_kt = 100;        // indicated, at the start
    std::optional<Wind> wind;        // at every altitude; FlightGear's own weather when none
    bool headless = false;           // no display: FlightGear on an X server of its own
    WindowPlace window;              // on a display
};

// Where the aircraft starts: degrees, north and east positive, and its true heading.
struct StartPoint {
    double lat_deg = 0;
    double lon_deg = 0;
    double heading_true_deg = 0;
};

struct FgfsLaunch {
    LaunchSettings settings;
    StartPoint start;
    std::uint16_t port = 0;                 // the property server's; the endpoint's others follow
    std::filesystem::path data_dir;         // FlightGear's data with the stream's protocol added
    std::filesystem::path aircraft_dir;     // the project's own aircraft (QorJet)
};

// fgfs's arguments, without the program itself.
std::vector<std::string> FgfsArguments(const FgfsLaunch& launch);

}  // namespace flightgear
