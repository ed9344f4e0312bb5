// Scanning the flying commands' options, their numbers and the aircraft's settings.
#include "panelhost/commands/flight_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/flightgear_start.h"
#include "panelhost/modulehost/work_directory.h"

namespace commands {

const char* const kAircraftOptionsUsage =
    "  --tas KT              true airspeed, knots (default 450)\n"
    "  --oat C               outside air temperature, degrees Celsius (default -50)\n"
    "  --wind DIR/KT         wind from DIR degrees true at KT knots (default calm); also\n"
    "                        written DIR@KT\n"
    "  --magvar DEG          magnetic variation, east positive (default 0)\n";

// Reads the whole text as one double and accepts it only in the closed range [low, high].
// std::from_chars rejects a leading space or '+', and any unconsumed character fails the stop !=
// end test, so "450x" is not a number. The isfinite test turns away "inf" and "nan", which
// from_chars would parse. For example, "1e3" for --tas gives 1000, inside 60 to 2000.
double OptionNumber(const std::string& option, const std::string& text, double low, double high) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw CommandError(option + ": \"" + text + "\" is not a number");
    }
    if (value < low || value > high) {
        // snprintf truncates the message to this buffer when the option's text is very long,
        // rather than writing past it.
        char range[96];
        std::snprintf(range, sizeof range, ": %s is out of range (%g to %g)", text.c_str(), low,
                      high);
        throw CommandError(option + range);
    }
    return value;
}

namespace {

// DIR/KT, or DIR@KT as FlightGear writes it.
void ParseWind(const std::string& text, flight::AircraftConfig& aircraft) {
    // Splits at the first '/' or '@', so "270@60" gives direction 270 and speed 60. "270/60/5"
    // leaves "60/5" as the speed, which OptionNumber then rejects. Both bounds are inclusive, so
    // 360 is an accepted direction.
    const std::size_t slash = text.find_first_of("/@");
    if (slash == std::string::npos) {
        throw CommandError("--wind: \"" + text + "\" is not DIR/KT (for example 270/60)");
    }
    aircraft.wind_from_deg = OptionNumber("--wind direction", text.substr(0, slash), 0, 360);
    aircraft.wind_kt = OptionNumber("--wind speed", text.substr(slash + 1), 0, 300);
}

}  // namespace

// A "--name=value" word is split at its first '=', and the handler sees only "--name". The value
// closure either returns that inline part or takes the next word, advancing i so the loop skips
// it. A handler that never calls value, as for --headless, silently drops an inline "=..." part. A
// word not starting with "--" is passed whole, '=' included.
void ScanOptions(std::span<const std::string> args, const OptionHandler& take) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::optional<std::string> inline_value;
        if (word.rfind("--", 0) == 0 && word.find('=') != std::string::npos) {
            inline_value = word.substr(word.find('=') + 1);
            word = word.substr(0, word.find('='));
        }
        const std::function<std::string()> value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            if (i + 1 >= args.size()) throw CommandError(word + ": a value is missing");
            return args[++i];
        };
        take(word, value);
    }
}

// Returns false for a word it does not know, so the caller can offer the word to another handler.
// The numeric ranges are inclusive.
bool TakeAircraftOption(const std::string& word, const std::function<std::string()>& value,
                        flight::AircraftConfig& aircraft) {
    if (word == "--tas") {
        aircraft.tas_kt = OptionNumber(word, value(), 60, 2000);
    } else if (word == "--oat") {
        aircraft.oat_c = OptionNumber(word, value(), -100, 60);
    } else if (word == "--wind") {
        ParseWind(value(), aircraft);
    } else if (word == "--magvar") {
        aircraft.magvar_deg = OptionNumber(word, value(), -180, 180);
    } else {
        return false;
    }
    return true;
}

void CheckAircraftOptions(const flight::AircraftConfig& aircraft) {
    // The wind must be strictly below the true airspeed, so a 450 kt wind against a 450 kt TAS
    // fails. The error takes CommandError's default exit status of 2.
    if (aircraft.wind_kt >= aircraft.tas_kt) {
        char message[96];
        std::snprintf(message, sizeof message,
                      "--wind: a wind of %g kt is not below the true airspeed of %g kt",
                      aircraft.wind_kt, aircraft.tas_kt);
        throw CommandError(message);
    }
}

const char* const kFlightGearStartUsage =
    "  With --flightgear start, panelhost starts FlightGear itself (fgfs, installed by\n"
    "  Debian's flightgear package), and ends it when it ends; --wind DIR@KT then sets\n"
    "  FlightGear's wind at every altitude (default FlightGear's own weather), and:\n"
    "  --aircraft NAME        FlightGear's aircraft (default c172p, the 172 on its KAP140;\n"
    "                         qorjet, the project's twin-jet, on FlightGear's own autopilot)\n"
    "  --altitude FT          where it starts in the air (default 5000)\n"
    "  --airspeed KT          its indicated airspeed at the start (default 100; QorJet at\n"
    "                         35000 ft: 264, Mach 0.78)\n"
    "  --start-before NM      start NM before the plan's first waypoint, heading for it\n"
    "                         (default 0: at the first waypoint, heading for the second)\n"
    "  --headless             FlightGear on an X server of its own (Xvfb), drawing nothing\n"
    "  --flightgear-dir DIR   FlightGear's log, home and data (default ./flightgear-out)\n";

// On success, records the option's word in given, and CheckFlightGearOptions later receives it as
// start_option. Because each option overwrites it, given holds only the last start option taken.
// --headless reads no value.
bool TakeFlightGearStartOption(const std::string& word, const std::function<std::string()>& value,
                               FlightGearStart& start, std::string& given) {
    if (word == "--aircraft") {
        start.launch.aircraft = value();
        // Refuses an empty name and any name containing '/', a space or a tab.
        if (start.launch.aircraft.empty() ||
            start.launch.aircraft.find_first_of("/ \t") != std::string::npos) {
            throw CommandError("--aircraft: \"" + start.launch.aircraft +
                               "\" is not the name of a FlightGear aircraft");
        }
    } else if (word == "--altitude") {
        start.launch.altitude_ft = OptionNumber(word, value(), 500, 60000);
    } else if (word == "--airspeed") {
        start.launch.airspeed_kt = OptionNumber(word, value(), 40, 600);
    } else if (word == "--start-before") {
        start.start_before_nm = OptionNumber(word, value(), 0, 500);
    } else if (word == "--headless") {
        start.launch.headless = true;
    } else if (word == "--flightgear-dir") {
        start.session = value();
    } else {
        return false;
    }
    given = word;
    return true;
}

// Handles three cases. When --flightgear is kStartFlightGear, only --wind may appear among the
// aircraft options, and the wind reaches the launch only when its speed is above 0. A calm wind
// leaves the launch's wind as it was in start. Otherwise a start option is an error. A
// --flightgear of any other value makes every aircraft option an error, and the message names only
// the first.
std::optional<FlightGearStart> CheckFlightGearOptions(
    const std::optional<std::string>& flightgear, const FlightGearStart& start,
    const std::string& start_option, const flight::AircraftConfig& aircraft,
    const std::vector<std::string>& aircraft_options) {
    if (flightgear == kStartFlightGear) {
        for (const std::string& option : aircraft_options) {
            if (option != "--wind") {
                throw CommandError(option + ": FlightGear's aircraft has its own; leave it out "
                                            "with --flightgear");
            }
        }
        FlightGearStart started = start;
        if (aircraft.wind_kt > 0) {
            started.launch.wind = flightgear::Wind{aircraft.wind_from_deg, aircraft.wind_kt};
        }
        return started;
    }
    // This test is reached only when FlightGear is not being started, since the start case has
    // already returned.
    if (!start_option.empty()) {
        throw CommandError(start_option + ": says what FlightGear flies, only with --flightgear "
                                          "start");
    }
    if (flightgear && !aircraft_options.empty()) {
        throw CommandError(aircraft_options.front() +
                           ": FlightGear's aircraft has its own; leave it out with --flightgear");
    }
    return std::nullopt;
}

// Puts the directory and the problem WorkDirectoryProblem reports into a --dir error. An empty
// optional from it lets the directory pass.
void CheckWorkDirectoryOption(const std::filesystem::path& dir) {
    if (const auto problem = WorkDirectoryProblem(dir)) {
        throw CommandError("--dir " + dir.string() + ": " + *problem);
    }
}

}  // namespace commands
