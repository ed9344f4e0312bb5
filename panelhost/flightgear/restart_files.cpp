// A flight's FlightGear started again by whoever started it, through lost.txt and restarted.txt.
#include "panelhost/flightgear/restart_files.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/endpoint.h"

namespace flightgear {
namespace fs = std::filesystem;

namespace {

// Written beside and renamed into place, so that a reader never sees half a line.
bool WriteWhole(const fs::path& file, const std::string& line) {
    // For "lost.txt" the line goes first to "lost.txt.part".
    const fs::path part = file.string() + ".part";
    {
        // The inner scope closes the file before the rename. A failed flush returns false and
        // leaves the .part file behind.
        std::ofstream out(part, std::ios::trunc);
        out << line << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    // The rename replaces a lost.txt left from an earlier round.
    fs::rename(part, file, error);
    return !error;
}

}  // namespace

RestartFiles::RestartFiles(fs::path dir, double speed_up, std::ostream& out,
                           std::chrono::milliseconds wait, BridgeTimes times)
    : dir_(std::move(dir)), speed_up_(speed_up), out_(out), wait_(wait), times_(times) {}

std::optional<std::string> RestartFiles::AwaitAnswer() {
    const auto give_up = std::chrono::steady_clock::now() + wait_;
    const fs::path answer = dir_ / kRestartedFileName;
    // do-while: restarted.txt is looked for at least once, even when wait_ is zero.
    do {
        std::ifstream in(answer);
        std::string line;
        // Only a file that yields a first line counts as an answer; an empty file keeps the wait
        // going.
        if (in && std::getline(in, line)) {
            in.close();
            std::error_code ignored;
            // The answer is removed so that a later restart does not take it again; a failure to
            // remove it is ignored.
            fs::remove(answer, ignored);
            return line;
        }
        // Polls every 200 ms, so the wait can run past `wait_` by up to about that much.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (std::chrono::steady_clock::now() < give_up);
    return std::nullopt;
}

std::optional<Bridge> RestartFiles::Restart(const Sample& last, const std::string& why) {
    char where[96];
    std::snprintf(where, sizeof where, "%.6f %.6f %.1f", last.latitude_deg, last.longitude_deg,
                  last.heading_true_deg);
    std::string reason = why;
    // Asked again when the FlightGear started again cannot be flown: whoever starts them says
    // when to stop, in restarted.txt.
    for (;;) {
        std::error_code error;
        fs::create_directories(dir_, error);
        // A restarted.txt left over from an earlier round is removed before lost.txt is written,
        // so only an answer to this request is taken.
        fs::remove(dir_ / kRestartedFileName, error);
        if (!WriteWhole(dir_ / kLostFileName, where)) {
            out_ << "  " << reason << "; cannot write " << (dir_ / kLostFileName).string()
                 << " to have it started again\n" << std::flush;
            return std::nullopt;
        }
        out_ << "  " << reason << "; waiting for another FlightGear where its aircraft was ("
             << where << ")\n" << std::flush;

        const std::optional<std::string> answer = AwaitAnswer();
        if (!answer) {
            out_ << "  no FlightGear started again within "
                 << std::chrono::duration_cast<std::chrono::seconds>(wait_).count() << " s\n"
                 << std::flush;
            return std::nullopt;
        }
        // A line that is not "[HOST:]PORT" is treated as the reason no FlightGear comes, and it is
        // printed as it stands.
        const std::optional<Endpoint> endpoint = ParseEndpoint(*answer);
        if (!endpoint) {
            out_ << "  no FlightGear started again: " << *answer << "\n" << std::flush;
            return std::nullopt;
        }
        try {
            Bridge bridge = Bridge::Connect(*endpoint, times_);
            SettleInCruise(bridge);
            bridge.SetSpeedUp(speed_up_);
            out_ << "  FlightGear started again on " << endpoint->text()
                 << ": " << EngagedText(bridge.autopilot()) << ", speed-up " << speed_up_
                 << "; the flight goes on\n" << std::flush;
            return bridge;
        } catch (const BridgeError& e) {
            reason = "the FlightGear started again on " + endpoint->text() +
                     " cannot be flown: " + e.what();
        }
    }
}

}  // namespace flightgear
