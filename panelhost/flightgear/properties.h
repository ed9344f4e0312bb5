// What the bridge reads from FlightGear on every frame, the FlightGear property each value comes
// from, and how the unit's host variables follow from it: the one table of the link, from which
// the stream's protocol file, the stream's parser and the host values are all made.
//
// Notation: a `_deg` value is in degrees, `_kt` in knots, `_c` in degrees Celsius, `_s` in
// seconds, `_ft` in feet; a flag is 1 or 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/host_units.h"
#include "host/panel_interface.h"

namespace flightgear {

// One frame of FlightGear as the bridge received it, in FlightGear's units. A value FlightGear
// hands over that is not a number is NaN here, and stays NaN in the host values.
struct Sample {
    double sim_time_s = 0;        // FlightGear's simulated time since its start: stands still
                                  // while paused, runs speed-up times faster than the wall clock
    double latitude_deg = 0;      // north positive, [-90, 90]
    double longitude_deg = 0;     // east positive, [-180, 180]
    double ground_speed_kt = 0;
    double mach = 0;
    double oat_c = 0;             // outside air temperature
    double wind_speed_kt = 0;
    double wind_from_deg = 0;     // true direction the wind blows from
    double magvar_deg = 0;        // magnetic variation, east positive
    double ap_engaged = 0;        // flag: the autopilot steers the roll axis (any roll mode)
    double ap_heading_mode = 0;   // flag: the autopilot's heading mode (the KAP140's HDG) is on
    double battery_switch = 0;    // flag: the battery master switch is on
    double bus_volts = 0;         // the main electrical bus, volts
    double heading_bug_deg = 0;   // the autopilot's heading bug, magnetic
    double altitude_ft = 0;       // above mean sea level
    double heading_true_deg = 0;  // where the nose points
    double track_true_deg = 0;    // over the ground
    double tas_kt = 0;            // true airspeed
    // FlightGear's generic autopilot's two flags, kept by the bridge's script (autopilot.h) in
    // an aircraft without a KAP140; the bridge takes them as ap_engaged and ap_heading_mode.
    double generic_engaged = 0;       // flag: a roll mode is on
    double generic_heading_hold = 0;  // flag: heading bug hold is on
};

// How a host variable follows from a FlightGear value. Every conversion passes NaN on.
enum class Conversion {
    kLatitude,          // degrees x LAT_UNITS_PER_DEG
    kLongitude,         // degrees east of 0 in [0, 360) x LON_UNITS_PER_DEG
    kKnotsToMetres,     // knots x 1852 / 3600: metres per second
    kMach,              // Mach number x MACH_UNITS
    kSame,              // as FlightGear has it
    kFlag,              // 0 stays 0, anything else is 1
    kPoweredBus,        // 1 above kPoweredBusVolts, else 0
};

// The 172's electrical system feeds its avionics from the main bus only above 12 volts.
inline constexpr double kPoweredBusVolts = 12;

// One host variable the unit reads and where the bridge takes it from.
struct HostProperty {
    std::uint32_t token;          // the host variable (host/panel_interface.h)
    std::string_view property;    // FlightGear's property
    double Sample::*field;        // where the bridge keeps FlightGear's value
    Conversion conversion;        // how the host's value follows from it
};

// Every host variable the unit reads but the tick counter, which the flight step counts from
// FlightGear's simulated time. The unit steers magnetic headings; FlightGear's variation is east
// positive like the host's, its wind direction true like the host's. The autopilot's two flags
// are the KAP140's; an aircraft on FlightGear's generic autopilot has them from
// kGenericEngagedFlag and kGenericHeadingFlag instead.
inline constexpr std::array<HostProperty, 12> kHostProperties{{
    {TOKEN_LATITUDE, "/position/latitude-deg", &Sample::latitude_deg, Conversion::kLatitude},
    {TOKEN_LONGITUDE, "/position/longitude-deg", &Sample::longitude_deg, Conversion::kLongitude},
    {TOKEN_GROUND_SPEED, "/velocities/groundspeed-kt", &Sample::ground_speed_kt,
     Conversion::kKnotsToMetres},
    {TOKEN_MACH, "/velocities/mach", &Sample::mach, Conversion::kMach},
    {TOKEN_OAT, "/environment/temperature-degc", &Sample::oat_c, Conversion::kSame},
    {TOKEN_WIND_SPEED, "/environment/wind-speed-kt", &Sample::wind_speed_kt, Conversion::kSame},
    {TOKEN_WIND_DIRECTION, "/environment/wind-from-heading-deg", &Sample::wind_from_deg,
     Conversion::kSame},
    {TOKEN_MAGVAR, "/environment/magnetic-variation-deg", &Sample::magvar_deg, Conversion::kSame},
    {TOKEN_AP_MASTER, "/autopilot/KAP140/locks/roll-axis", &Sample::ap_engaged, Conversion::kFlag},
    {TOKEN_AP_HEADING, "/autopilot/KAP140/locks/hdg-hold", &Sample::ap_heading_mode,
     Conversion::kFlag},
    {TOKEN_BATTERY_POWER, "/controls/switches/master-bat", &Sample::battery_switch,
     Conversion::kFlag},
    {TOKEN_MAIN_POWER, "/systems/electrical/volts", &Sample::bus_volts, Conversion::kPoweredBus},
}};

// The FlightGear property of a host variable of the table; empty for any other token.
constexpr std::string_view PropertyOf(std::uint32_t token) {
    for (const HostProperty& p : kHostProperties) {
        if (p.token == token) return p.property;
    }
    return {};
}

inline constexpr std::string_view kSimTimeProperty = "/sim/time/elapsed-sec";
inline constexpr std::string_view kHeadingBugProperty = "/autopilot/settings/heading-bug-deg";
inline constexpr std::string_view kAltitudeProperty = "/position/altitude-ft";
inline constexpr std::string_view kHeadingProperty = "/orientation/heading-deg";
inline constexpr std::string_view kTrackProperty = "/orientation/track-deg";
inline constexpr std::string_view kTrueAirspeedProperty =
    "/instrumentation/airspeed-indicator/true-speed-kt";
// The generic autopilot's flags, which the bridge's own script writes (autopilot.h): 1 or 0.
inline constexpr std::string_view kGenericEngagedFlag = "/qor-ins/autopilot/engaged";
inline constexpr std::string_view kGenericHeadingFlag = "/qor-ins/autopilot/heading-hold";

// One value of the stream FlightGear sends on every frame.
struct StreamField {
    std::string_view property;
    double Sample::*field;
};

// The stream's values in the order of each line: the simulated time, the host properties, then
// the heading bug, the altitude, the heading, the track and the true airspeed, which the
// flight's record, its map and its checks use, and last the generic autopilot's flags.
inline constexpr auto kStreamFields = [] {
    std::array<StreamField, 1 + kHostProperties.size() + 7> fields{};
    std::size_t i = 0;
    fields[i++] = {kSimTimeProperty, &Sample::sim_time_s};
    for (const HostProperty& p : kHostProperties) fields[i++] = {p.property, p.field};
    fields[i++] = {kHeadingBugProperty, &Sample::heading_bug_deg};
    fields[i++] = {kAltitudeProperty, &Sample::altitude_ft};
    fields[i++] = {kHeadingProperty, &Sample::heading_true_deg};
    fields[i++] = {kTrackProperty, &Sample::track_true_deg};
    fields[i++] = {kTrueAirspeedProperty, &Sample::tas_kt};
    fields[i++] = {kGenericEngagedFlag, &Sample::generic_engaged};
    fields[i++] = {kGenericHeadingFlag, &Sample::generic_heading_hold};
    return fields;
}();

// FlightGear's name of the stream's protocol: its file is Protocol/<name>.xml in a data
// directory FlightGear is given with --data.
inline constexpr std::string_view kProtocolName = "qor-ins-bridge";
// The rate of FlightGear's property server and of the stream it sends: a line on every frame,
// up to this many a second.
inline constexpr int kChannelHz = 60;

// The protocol file: one line of text a frame, the values of kStreamFields separated by tabs,
// each printed with 17 significant digits so that a double arrives bit for bit.
std::string ProtocolXml();

constexpr double ToHost(Conversion conversion, double value) {
    if (value != value) return value;  // NaN is passed on
    switch (conversion) {
    case Conversion::kLatitude: return LatitudeUnits(value);
    case Conversion::kLongitude: return LongitudeUnits(value);
    case Conversion::kKnotsToMetres: return MetresPerSecond(value);
    case Conversion::kMach: return MachUnits(value);
    case Conversion::kSame: return value;
    case Conversion::kFlag: return value != 0 ? 1 : 0;
    case Conversion::kPoweredBus: return value > kPoweredBusVolts ? 1 : 0;
    }
    return value;
}

// How the conversion reads in the panel builder's guide.
std::string ConversionText(Conversion conversion);

struct HostValue {
    std::uint32_t token;
    double value;   // in the host's units (host/host_units.h)
};

// The host variables of one frame, in the order of kHostProperties.
std::array<HostValue, kHostProperties.size()> HostValues(const Sample& sample);

// A value as FlightGear prints it: a number, nan, inf, or true and false for a flag property.
// Anything else, an empty text included, is NaN.
double ParseValue(std::string_view text);

// One line of the stream, tabs between the values of kStreamFields. Throws std::invalid_argument
// saying how many values the line has when that is not the stream's count.
Sample ParseStreamLine(std::string_view line);

}  // namespace flightgear
