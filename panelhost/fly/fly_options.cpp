/*
 * Parses the words after `panelhost fly` into FlyOptions. ScanOptions walks the words and splits
 * "--name=value". It hands each word to a handler, together with a value getter that uses up the
 * next word only when an option asks for it. TakeAircraftOption handles the four aircraft options
 * shared with other commands, and ParseFlyOptions handles the rest, taking the one bare word as
 * the plan. Numbers pass through OptionNumber's range check, and every failure throws FlyError
 * naming the option.
 */
#include "panelhost/fly/fly_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "panelhost/fly/fly_error.h"

namespace fly {

const char* const kAircraftOptionsUsage =
    "  --tas KT              true airspeed, knots (default 450)\n"
    "  --oat C               outside air temperature, degrees Celsius (default -50)\n"
    "  --wind DIR/KT         wind from DIR degrees true at KT knots (default calm)\n"
    "  --magvar DEG          magnetic variation, east positive (default 0)\n";

std::string FlyUsage() {
    return std::string(
               "usage: panelhost fly [PLAN.PLN] [options]\n"
               "Flies the route of a flight plan with the unit steering the autopilot; without\n"
               "PLAN.PLN, the sample examples/sample-route.PLN beside panelhost.\n") +
           kAircraftOptionsUsage +
           "  --max-hours H         give up after H simulated hours (default 24)\n"
           "  --snapshot-every MIN  also write panel-MMMM.png every MIN simulated minutes\n"
           "  --realtime            run at 18 cycles a second instead of as fast as possible\n"
           "  --out DIR             output directory (default ./fly-out)\n"
           "  --dir DIR             working directory of the unit (default a new temporary one)\n"
           "  --module PATH         gauge module (default QOR_INS.gau beside panelhost)\n"
           "Writes track.csv and summary.txt into the output directory, and route.png and "
           "panel.png\n"
           "where panelhost is built with pictures.\n"
           "Exit status 0: the last waypoint was reached; 1: HOLD was released or the time "
           "limit\n"
           "came first; 2: bad options, an unusable plan, or a module that cannot be loaded.\n";
}

// The whole text must be a finite number. from_chars has to use up every character and skips no
// spaces or plus sign, so "12kt", "", " 12" and "+12" fail, and "nan" or "inf" fail on isfinite.
// Bounds are inclusive: --tas 2000 passes, while 2001 gives "--tas: 2001 is out of range (60 to
// 2000)".
double OptionNumber(const std::string& option, const std::string& text, double low, double high) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw FlyError(option + ": \"" + text + "\" is not a number");
    }
    if (value < low || value > high) {
        // If the text is very long, snprintf cuts the message to 96 bytes instead of overflowing.
        char range[96];
        std::snprintf(range, sizeof range, ": %s is out of range (%g to %g)", text.c_str(), low,
                      high);
        throw FlyError(option + range);
    }
    return value;
}

namespace {

// Splits at the first slash, so "270/60" gives direction 270 and speed 60. A second slash stays in
// the speed text, which then fails as not a number. Both 0 and 360 are accepted as directions.
void ParseWind(const std::string& text, AircraftConfig& aircraft) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        throw FlyError("--wind: \"" + text + "\" is not DIR/KT (for example 270/60)");
    }
    aircraft.wind_from_deg = OptionNumber("--wind direction", text.substr(0, slash), 0, 360);
    aircraft.wind_kt = OptionNumber("--wind speed", text.substr(slash + 1), 0, 300);
}

}  // namespace

// The value lambda captures i by reference. When an option reads the next word, the ++i inside it
// makes the loop skip that word. The handlers shown call value() at most once per word.
void ScanOptions(std::span<const std::string> args, const OptionHandler& take) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::optional<std::string> inline_value;
        // Only words that start with "--" are split, at the first '='. "--wind=270/60" gives word
        // "--wind" and value "270/60", while "-h=x" or a plan path containing '=' stays whole.
        if (word.rfind("--", 0) == 0 && word.find('=') != std::string::npos) {
            inline_value = word.substr(word.find('=') + 1);
            word = word.substr(0, word.find('='));
        }
        const std::function<std::string()> value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            // A missing value is found only when a handler asks for one, so a flag such as
            // --realtime never uses up the next word.
            if (i + 1 >= args.size()) throw FlyError(word + ": a value is missing");
            return args[++i];
        };
        take(word, value);
    }
}

// Returns false without calling value(), so the caller can still try its own options on the same
// word.
bool TakeAircraftOption(const std::string& word, const std::function<std::string()>& value,
                        AircraftConfig& aircraft) {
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

// Equal speeds fail as well: --tas 100 with --wind 90/100 throws, and a 99 kt wind passes.
void CheckAircraftOptions(const AircraftConfig& aircraft) {
    if (aircraft.wind_kt >= aircraft.tas_kt) {
        char message[96];
        std::snprintf(message, sizeof message,
                      "--wind: a wind of %g kt is not below the true airspeed of %g kt",
                      aircraft.wind_kt, aircraft.tas_kt);
        throw FlyError(message);
    }
}

// have_plan lets exactly one bare word through as the plan; a second one throws.
FlyOptions ParseFlyOptions(std::span<const std::string> args) {
    FlyOptions options;
    bool have_plan = false;
    ScanOptions(args, [&](const std::string& word, const std::function<std::string()>& value) {
        if (TakeAircraftOption(word, value, options.aircraft)) return;
        // --help only sets a flag. Scanning goes on, so a bad later option or the wind check can
        // still throw.
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--realtime") {
            options.realtime = true;
        } else if (word == "--max-hours") {
            options.max_hours = OptionNumber(word, value(), 0.001, 1000);
        } else if (word == "--snapshot-every") {
            options.snapshot_every_min = OptionNumber(word, value(), 0.1, 60000);
        } else if (word == "--out") {
            options.out = value();
        } else if (word == "--dir") {
            options.dir = value();
        } else if (word == "--module") {
            options.module = value();
        } else if (word.rfind("-", 0) == 0 && word.size() > 1) {
            throw FlyError(word + ": unknown option");
        } else if (have_plan) {
            throw FlyError(word + ": only one flight plan can be flown at a time");
        } else {
            options.plan = word;
            have_plan = true;
        }
    });
    // Runs after the whole scan, so it sees the final --tas and --wind in whichever order they
    // came.
    CheckAircraftOptions(options.aircraft);
    return options;
}

}  // namespace fly
