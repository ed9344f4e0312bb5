// FlightGear's property server as the bridge uses it: in its data mode, `get PATH` answers the
// bare value on one line and `set PATH VALUE` answers nothing. The server reads and answers once
// per frame, and a reply leaves on the frame after its request: a batch of requests sent in one
// write costs one round trip, about two frames, where one request each would cost two frames
// each.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/flightgear/net.h"

namespace flightgear {

class PropertyClient {
public:
    // Connects and switches the server to its data mode. Throws NetError.
    static PropertyClient Connect(const std::string& host, std::uint16_t port,
                                  std::chrono::milliseconds connect_timeout,
                                  std::chrono::milliseconds answer_timeout);

    // The values of `paths`, in their order, asked in one write. A property that does not exist
    // answers an empty text. Throws NetError when the server closes or does not answer in time.
    std::vector<std::string> Get(std::span<const std::string_view> paths);
    std::string Get(std::string_view path);

    // Sets a property (created when missing). Throws NetError when the server has gone.
    void Set(std::string_view path, std::string_view value);

    TcpStream& stream() { return stream_; }

private:
    PropertyClient(TcpStream stream, std::chrono::milliseconds answer_timeout)
        : stream_(std::move(stream)), answer_timeout_(answer_timeout) {}

    TcpStream stream_;
    std::chrono::milliseconds answer_timeout_;
};

}  // namespace flightgear
