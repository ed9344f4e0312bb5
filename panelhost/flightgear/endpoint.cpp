// Reading "[HOST:]PORT" from a command line.
#include "panelhost/flightgear/endpoint.h"

#include <charconv>

namespace flightgear {

// A host holding a colon can only be an IPv6 address and is bracketed, so host "::1" with port
// 5401 gives "[::1]:5401", the form ParseEndpoint reads back.
std::string Endpoint::text() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<Endpoint> ParseEndpoint(std::string_view text) {
    Endpoint endpoint;
    std::string_view port_text = text;
    // Bracketed form. For "[::1]:5401", close is 4, host is "::1" and the port text is "5401";
    // "[]:5401" puts close at 1 and is refused for its empty host.
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find("]:");
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        endpoint.host = std::string(text.substr(1, close - 1));
        port_text = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        // A leading colon leaves the host empty, and a second colon before the last means an IPv6
        // address without brackets; both are refused.
        if (colon == 0 || text.substr(0, colon).find(':') != std::string_view::npos) {
            return std::nullopt;
        }
        endpoint.host = std::string(text.substr(0, colon));
        port_text = text.substr(colon + 1);
    }
    unsigned port = 0;
    // from_chars into an unsigned takes no sign, and "5401x" fails because end stops short of the
    // text's end.
    const auto [end, error] =
        std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (port_text.empty() || error != std::errc() || end != port_text.data() + port_text.size() ||
        port < 1 || port > 65533) {
        return std::nullopt;
    }
    endpoint.port = static_cast<std::uint16_t>(port);
    return endpoint;
}

std::string EndpointOptionRefusal(std::string_view option, std::string_view text) {
    return std::string(option) + ": expected [HOST:]PORT (FlightGear's property server), got \"" +
           std::string(text) + "\"";
}

}  // namespace flightgear
