// Where a FlightGear answers the bridge. One port names all three of its channels:
//   PORT      FlightGear's property server (--props=socket,bi,60,,PORT,tcp): reads and writes;
//   PORT + 1  its HTTP server (--httpd=PORT+1): Nasal, for the autopilot's buttons;
//   PORT + 2  the bridge's own UDP port, to which FlightGear sends a line on every frame
//             (--generic=socket,out,60,HOST,PORT+2,udp,qor-ins-bridge).
// panelhost starts FlightGear so (fgfs_command.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flightgear {

struct Endpoint {
    std::string host = "127.0.0.1";  // a name, an IPv4 address, or an IPv6 one without brackets
    std::uint16_t port = 0;          // the property server's

    std::uint16_t http_port() const { return static_cast<std::uint16_t>(port + 1); }
    std::uint16_t stream_port() const { return static_cast<std::uint16_t>(port + 2); }
    // "HOST:PORT", as the crew wrote it (an IPv6 address in brackets).
    std::string text() const;
};

// "[HOST:]PORT": PORT alone means this machine (127.0.0.1); an IPv6 address is written in
// brackets, "[::1]:5401". PORT is 1 to 65533, so that its two neighbours are ports too.
// Nothing for anything else.
std::optional<Endpoint> ParseEndpoint(std::string_view text);

// What a command line says of TEXT given to OPTION when ParseEndpoint refuses it:
// "OPTION: expected [HOST:]PORT (FlightGear's property server), got "TEXT"".
std::string EndpointOptionRefusal(std::string_view option, std::string_view text);

}  // namespace flightgear
