// A Nasal script as one HTTP request to FlightGear.
#include "panelhost/flightgear/nasal.h"

#include <cstdio>
#include <stdexcept>

#include "panelhost/flightgear/net.h"

namespace flightgear {

namespace {

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

}  // namespace

// The body is a property node with an empty name and one child, "script", holding the script.
// Content-Length counts the body's bytes, and Connection: close has the server end the connection
// after its answer.
std::string NasalRequest(std::string_view host, std::string_view script) {
    const std::string body =
        "{\"name\":\"\",\"children\":[{\"name\":\"script\",\"value\":" + JsonString(script) + "}]}";
    std::string request = "POST /run.cgi?value=nasal HTTP/1.1\r\nHost: ";
    request.append(host);
    request += "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return request;
}

void RunNasal(const std::string& host, std::uint16_t port, std::string_view script,
              std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    TcpStream http = TcpStream::Connect(host, port, timeout);
    http.SendAll(NasalRequest(host, script));
    // The deadline is taken before connecting, so the connect and the wait for the status line
    // share one `timeout`. The status line gets only what the connect left of it.
    const std::string status = http.ReadLine(deadline);
    // "HTTP/1.1 200 OK"
    const std::size_t space = status.find(' ');
    // Only the three characters after the first space are checked: "HTTP/1.1 501 Not Implemented"
    // throws with that line, and so does a line with no space at all.
    if (space == std::string::npos || status.compare(space + 1, 3, "200") != 0) {
        throw std::runtime_error("FlightGear's HTTP server did not run the Nasal script: " +
                                 status);
    }
    // FlightGear answers once the script has run: the rest of the answer says nothing more.
}

}  // namespace flightgear
