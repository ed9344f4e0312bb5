// fgbridge: the FlightGear link from a shell, for a pilot's checks and the tests that fly FlightGear.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/fgbridge_launch.h"
#include "panelhost/plan/flight_plan.h"

namespace {

// Printed whole on --help and after every usage error, always followed by kLaunchUsage, which is
// empty where this fgbridge cannot start FlightGear.
constexpr std::string_view kUsage =
    "usage: fgbridge protocol DIR\n"
    "         writes DIR/Protocol/qor-ins-bridge.xml, for FlightGear's --data=DIR\n"
    "       fgbridge start PLAN [--before NM]\n"
    "         where a flight of the plan starts: \"LAT LON COURSE\", its first waypoint in\n"
    "         degrees and the true course to the second, as panelhost reads the plan;\n"
    "         --before: NM back from the first waypoint against that course, and the course\n"
    "         from there to it (an aircraft that settles for minutes starts there)\n"
    "       fgbridge ready [HOST:]PORT\n"
    "         exit 0 when FlightGear's aircraft flies, 1 (saying why) while it does not yet\n"
    "       fgbridge table\n"
    "         the host variables and the FlightGear properties they come from\n"
    "       fgbridge cruise [HOST:]PORT\n"
    "         sets the aircraft up for cruise (the 172: flaps up, cruise power, a simulated\n"
    "         minute at 4x to gather speed), engages its autopilot (the 172's KAP140 in heading\n"
    "         and altitude hold; FlightGear's generic autopilot in heading, altitude and speed\n"
    "         hold) and puts FlightGear back at its own pace: ready for the INS to steer\n"
    "       fgbridge demo [HOST:]PORT [--speed-up N] [--seconds S] [--heading-bug DEG]\n"
    "         sets the aircraft up for cruise as `cruise` does, turns the heading bug and\n"
    "         prints the host values every 10 simulated seconds for S simulated seconds (120)\n"
    "PORT is FlightGear's property server; PORT+1 its HTTP server; PORT+2 the UDP port its frames\n"
    "come to, as panelhost's --flightgear start starts FlightGear.\n";

// Thrown by the argument readers and by Run; main catches it, prints the message followed by the
// usage text, and exits 2.
struct UsageError {
    std::string message;
};

// Turns an unreadable [HOST:]PORT into a UsageError, so a bad address ends with the usage text and
// status 2.
flightgear::Endpoint EndpointArgument(std::string_view text) {
    std::optional<flightgear::Endpoint> endpoint = flightgear::ParseEndpoint(text);
    if (!endpoint) throw UsageError{"expected [HOST:]PORT, got \"" + std::string(text) + "\""};
    return *endpoint;
}

double NumberArgument(std::string_view option, std::string_view text) {
    const double value = flightgear::ParseValue(text);
    // NaN is the only value unequal to itself, so this refuses a NaN result; infinities and
    // negatives pass, and callers check their own ranges.
    if (value != value) {
        throw UsageError{std::string(option) + " expects a number, got \"" + std::string(text) + "\""};
    }
    return value;
}

int WriteProtocol(const std::filesystem::path& dir) {
    const std::filesystem::path file =
        dir / "Protocol" / (std::string(flightgear::kProtocolName) + ".xml");
    std::error_code error;
    // The error is ignored: if the directory cannot be made, opening the file fails and the stream
    // check below reports it with status 2.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out << flightgear::ProtocolXml();
    // Closing before the check makes a failure while flushing at close count as a failed write
    // too.
    out.close();
    if (!out) {
        std::cerr << "fgbridge: cannot write " << file.string() << "\n";
        return 2;
    }
    std::cout << file.string() << "\n";
    return 0;
}

int Start(const std::filesystem::path& plan, double before_nm) {
    const plan::PlanStart start = plan::StartOf(plan::ReadFlightPlan(plan), before_nm);
    std::printf("%.6f %.6f %.1f\n", start.position.lat_deg, start.position.lon_deg,
                start.course_true_deg);
    return 0;
}

int Ready(const flightgear::Endpoint& endpoint) {
    // Held in an optional so the client can be made inside the try that turns a failed connect
    // into status 2.
    std::optional<flightgear::PropertyClient> properties;
    try {
        properties.emplace(flightgear::PropertyClient::Connect(
            endpoint.host, endpoint.port, std::chrono::seconds(5), std::chrono::seconds(30)));
    } catch (const flightgear::NetError& e) {
        std::cout << "FlightGear does not answer on " << endpoint.text() << " (" << e.what()
                  << ")\n";
        return 2;
    }
    try {
        // Status 1 means FlightGear answers but is not flying yet, so a caller can ask again; 2
        // means it does not answer at all.
        if (std::optional<std::string> waiting = flightgear::NotYetFlying(*properties)) {
            std::cout << "FlightGear's aircraft is not flying yet: " << *waiting << "\n";
            return 1;
        }
    } catch (const flightgear::NetError& e) {
        std::cout << "FlightGear stopped answering on " << endpoint.text() << " (" << e.what()
                  << ")\n";
        return 2;
    }
    return 0;
}

int Table() {
    std::cout << "| Token | FlightGear property | Conversion |\n| --- | --- | --- |\n";
    for (const flightgear::HostProperty& p : flightgear::kHostProperties) {
        std::cout << "| " << p.token << " | `" << p.property << "` | "
                  << flightgear::ConversionText(p.conversion) << " |\n";
    }
    return 0;
}

// Flushed after each line so a reader on a pipe sees every sample as it is printed, not when the
// buffer fills.
void PrintSample(const flightgear::Sample& s) {
    std::printf("t %8.1f s  %9.5f %10.5f  %6.0f ft  gs %5.1f kt  bug %5.1f  host", s.sim_time_s,
                s.latitude_deg, s.longitude_deg, s.altitude_ft, s.ground_speed_kt,
                s.heading_bug_deg);
    for (const flightgear::HostValue& v : flightgear::HostValues(s)) {
        std::printf(" %u=%.6g", static_cast<unsigned>(v.token), v.value);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int Demo(const flightgear::Endpoint& endpoint, std::optional<double> speed_up, double seconds,
         std::optional<double> heading_bug) {
    flightgear::Bridge bridge = flightgear::Bridge::Connect(endpoint);
    flightgear::SettleInCruise(bridge);
    // Without --speed-up FlightGear is set to 1x after settling, as cruise does.
    bridge.SetSpeedUp(speed_up.value_or(1));
    if (heading_bug) bridge.SetHeadingBug(*heading_bug);
    flightgear::Sample sample = bridge.NextSample();
    const double start_s = sample.sim_time_s;
    double next_print_s = start_s;
    // Sim time is measured from the first sample, and the print mark steps by 10 from there:
    // frames at 0, 4.2, 8.4 and 12.6 s print at 0 and 12.6, and the next mark is 20.
    while (sample.sim_time_s - start_s < seconds) {
        if (sample.sim_time_s >= next_print_s) {
            PrintSample(sample);
            next_print_s += 10;
        }
        sample = bridge.NextSample();
    }
    // Prints the first sample at or past S seconds, so the run always ends with a line even when S
    // is under 10.
    PrintSample(sample);
    // Puts FlightGear back to 1x only when --speed-up changed it.
    if (speed_up) bridge.SetSpeedUp(1);
    return 0;
}

int Cruise(const flightgear::Endpoint& endpoint) {
    flightgear::Bridge bridge = flightgear::Bridge::Connect(endpoint);
    flightgear::SettleInCruise(bridge);
    // Puts FlightGear back at its own pace after settling, which runs a simulated minute at 4x.
    bridge.SetSpeedUp(1);
    std::printf("FlightGear's aircraft cruises with its %s\n",
                flightgear::EngagedText(bridge.autopilot()).c_str());
    return 0;
}

// Each command is matched together with its exact count of words; a known command with the wrong
// count falls through to the final UsageError.
int Run(const std::vector<std::string_view>& args) {
    if (args.empty()) throw UsageError{"no command"};
    const std::string_view command = args[0];
    if (command == "protocol" && args.size() == 2) return WriteProtocol(std::string(args[1]));
    if (command == "start" && args.size() == 2) return Start(std::string(args[1]), 0);
    // args[2] is "--before", so an unreadable number is reported under that option's name.
    if (command == "start" && args.size() == 4 && args[2] == "--before") {
        const double before_nm = NumberArgument(args[2], args[3]);
        // Negatives are refused here; NaN was already refused by NumberArgument.
        if (!(before_nm >= 0)) throw UsageError{"--before expects NM, 0 or more"};
        return Start(std::string(args[1]), before_nm);
    }
    // Every word after "launch" is passed on unchanged, whatever their count.
    if (command == "launch") {
        return flightgear::LaunchBeside(std::vector<std::string_view>(args.begin() + 1, args.end()));
    }
    if (command == "ready" && args.size() == 2) return Ready(EndpointArgument(args[1]));
    if (command == "table" && args.size() == 1) return Table();
    if (command == "cruise" && args.size() == 2) return Cruise(EndpointArgument(args[1]));
    if (command == "demo" && args.size() >= 2) {
        std::optional<double> speed_up;
        std::optional<double> heading_bug;
        double seconds = 120;
        // Options are read in pairs from index 2; an option given twice keeps its last value, and
        // one without a value is a usage error.
        for (std::size_t i = 2; i < args.size(); i += 2) {
            if (i + 1 >= args.size()) throw UsageError{std::string(args[i]) + " needs a value"};
            if (args[i] == "--speed-up") speed_up = NumberArgument(args[i], args[i + 1]);
            else if (args[i] == "--seconds") seconds = NumberArgument(args[i], args[i + 1]);
            else if (args[i] == "--heading-bug") heading_bug = NumberArgument(args[i], args[i + 1]);
            else throw UsageError{"unknown option " + std::string(args[i])};
        }
        // The endpoint is read after the options, so a bad option is reported before a bad
        // address.
        return Demo(EndpointArgument(args[1]), speed_up, seconds, heading_bug);
    }
    throw UsageError{"cannot read the command line"};
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's name, is left out, so args[0] is the command.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help is recognised only as the first word.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage << flightgear::kLaunchUsage;
        return 0;
    }
    try {
        return Run(args);
    } catch (const UsageError& e) {
        std::cerr << "fgbridge: " << e.message << "\n" << kUsage << flightgear::kLaunchUsage;
        return 2;
    } catch (const flightgear::BridgeError& e) {
        std::cerr << "fgbridge: " << e.what() << "\n";
        // A BridgeError carries its own exit status, which is returned instead of 2.
        return e.exit_code();
    } catch (const std::exception& e) {
        std::cerr << "fgbridge: " << e.what() << "\n";
        return 2;
    }
}
