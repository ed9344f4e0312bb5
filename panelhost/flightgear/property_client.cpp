// Batched gets and sets on FlightGear's property server.
#include "panelhost/flightgear/property_client.h"

#include <stdexcept>

namespace flightgear {

namespace {

// A path or value goes on one command line: a blank or a line end in it would split the command.
void RequireWord(std::string_view what, std::string_view text) {
    // An empty text is refused as well, because it would leave the command one word short.
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string_view::npos) {
        throw std::invalid_argument(std::string(what) + " \"" + std::string(text) +
                                    "\" cannot be sent to FlightGear's property server");
    }
}

}  // namespace

PropertyClient PropertyClient::Connect(const std::string& host, std::uint16_t port,
                                       std::chrono::milliseconds connect_timeout,
                                       std::chrono::milliseconds answer_timeout) {
    PropertyClient client(TcpStream::Connect(host, port, connect_timeout), answer_timeout);
    // The data mode is switched on before the client is handed out, so the very first Get already
    // receives bare value lines.
    client.stream_.SendAll("data\r\n");
    return client;
}

std::vector<std::string> PropertyClient::Get(std::span<const std::string_view> paths) {
    std::string request;
    for (std::string_view path : paths) {
        RequireWord("property", path);
        request.append("get ").append(path).append("\r\n");
    }
    stream_.SendAll(request);
    // One deadline covers the whole batch and starts after the write, so answer_timeout bounds all
    // replies together, not each one.
    const Clock::time_point deadline = Clock::now() + answer_timeout_;
    std::vector<std::string> values;
    values.reserve(paths.size());
    // Replies are matched to paths only by their order: one line per get, in the order they were
    // sent.
    for (std::size_t i = 0; i < paths.size(); ++i) values.push_back(stream_.ReadLine(deadline));
    return values;
}

std::string PropertyClient::Get(std::string_view path) {
    // Wraps the one path in a one-element span; front() always exists, because the batch either
    // returns one value or throws.
    return std::move(Get(std::span<const std::string_view>(&path, 1)).front());
}

void PropertyClient::Set(std::string_view path, std::string_view value) {
    RequireWord("property", path);
    RequireWord("value", value);
    std::string request("set ");
    request.append(path).append(" ").append(value).append("\r\n");
    // Nothing is read back, because set answers nothing in data mode; no stray line is left to be
    // taken as a later Get's reply.
    stream_.SendAll(request);
}

}  // namespace flightgear
