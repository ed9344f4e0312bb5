// The tests' FlightGear: a property server and an HTTP server on one thread, with poll().
#include "tests/flightgear/fake_flightgear.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

// A listening TCP socket on 127.0.0.1:port (0: any free port); -1 when the port is taken.
int Listen(std::uint16_t port) {
    // If bind fails, for example because the port is already taken, the socket is closed and -1 is
    // returned. The constructor relies on this to try another pair.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(s, 8) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// This reads back the port the kernel chose when Listen was given 0.
std::uint16_t PortOf(int s) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// send may write only part of the bytes, so the loop resumes where it stopped. MSG_NOSIGNAL stops
// a peer that has already closed from raising SIGPIPE in the test process. On an error or a zero
// return, the rest is dropped.
void WriteAll(int s, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(s, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The "value" of the child "script" in FlightGear's JSON request, its escapes undone.
std::string ScriptOf(const std::string& body) {
    const std::string key = "\"value\":\"";
    std::size_t i = body.find(key);
    if (i == std::string::npos) return "(no script)";
    std::string script;
    for (i += key.size(); i < body.size() && body[i] != '"'; ++i) {
        // A backslash that is the body's last byte is kept as it is.
        if (body[i] != '\\' || i + 1 >= body.size()) {
            script += body[i];
            continue;
        }
        const char e = body[++i];
        if (e == 'n') script += '\n';
        else if (e == 'r') script += '\r';
        else if (e == 't') script += '\t';
        else if (e == 'u' && i + 4 < body.size()) {
            script += static_cast<char>(std::stoi(body.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else script += e;
    }
    return script;
}

}  // namespace

FakeFlightGear::FakeFlightGear() {
    // The HTTP server sits on the port above the property server's: find two free together.
    for (int tries = 0; tries < 20 && http_listener_ < 0; ++tries) {
        // Listen on the next port up fails when that port is taken. The first listener is then
        // closed and a new pair is tried, up to 20 times.
        props_listener_ = Listen(0);
        http_listener_ = Listen(static_cast<std::uint16_t>(PortOf(props_listener_) + 1));
        if (http_listener_ < 0) close(props_listener_);
    }
    if (http_listener_ < 0) throw std::runtime_error("the fake FlightGear found no two free ports");
    endpoint_.port = PortOf(props_listener_);
    // These values describe an aircraft ready to fly: scenery loaded, flight model started, 42.5 s
    // elapsed, and the engine running. The autopilot locks are off, the tanks are low, the flaps
    // are at 1 and the heading is 62.6.
    properties_ = {
        {"/sim/sceneryloaded", "true"},
        {"/sim/fdm-initialized", "true"},
        {"/sim/time/elapsed-sec", "42.5"},
        {"/engines/engine/running", "true"},
        {"/position/latitude-deg", "47.45"},
        {"/position/longitude-deg", "-122.31"},
        {"/velocities/groundspeed-kt", "104.2"},
        {"/velocities/mach", "0.16"},
        {"/environment/temperature-degc", "5.1"},
        {"/environment/wind-speed-kt", "10"},
        {"/environment/wind-from-heading-deg", "300"},
        {"/environment/magnetic-variation-deg", "15.3"},
        {"/autopilot/KAP140/locks/roll-axis", "false"},
        {"/autopilot/KAP140/locks/hdg-hold", "false"},
        {"/autopilot/KAP140/locks/roll-mode", "0"},
        {"/autopilot/KAP140/locks/pitch-mode", "0"},
        {"/controls/switches/master-bat", "true"},
        {"/systems/electrical/volts", "28"},
        {"/controls/flight/flaps", "1"},
        {"/controls/engines/current-engine/carb-heat", "1"},
        {"/controls/engines/current-engine/throttle", "0.75"},
        {"/consumables/fuel/tank[0]/capacity-gal_us", "21.5"},
        {"/consumables/fuel/tank[1]/capacity-gal_us", "21.5"},
        {"/consumables/fuel/tank[0]/level-gal_us", "5.1"},
        {"/consumables/fuel/tank[1]/level-gal_us", "5.1"},
        {"/instrumentation/heading-indicator/indicated-heading-deg", "62.6"},
    };
    // The thread starts only after every member that Serve reads has been set.
    server_ = std::thread([this] { Serve(); });
}

// Serve sees stop_ within one 10 ms poll. The sockets are closed only after the join, so the
// serving thread never uses a closed descriptor.
FakeFlightGear::~FakeFlightGear() {
    stop_ = true;
    server_.join();
    for (const Client& c : clients_) close(c.socket);
    close(props_listener_);
    close(http_listener_);
}

void FakeFlightGear::SetProperty(const std::string& path, const std::string& value) {
    std::lock_guard lock(mutex_);
    properties_[path] = value;
}

void FakeFlightGear::RemoveProperty(const std::string& path) {
    std::lock_guard lock(mutex_);
    properties_.erase(path);
}

std::string FakeFlightGear::Property(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = properties_.find(path);
    return found == properties_.end() ? "(none)" : found->second;
}

void FakeFlightGear::SetHttpStatus(const std::string& status) {
    std::lock_guard lock(mutex_);
    http_status_ = status;
}

std::vector<std::string> FakeFlightGear::Scripts() const {
    std::lock_guard lock(mutex_);
    return scripts_;
}

// Each frame is sent as one datagram from a new socket, which is closed at once.
void FakeFlightGear::SendFrame(std::uint16_t port, const std::string& line) {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    sendto(s, line.data(), line.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
    close(s);
}

void FakeFlightGear::Serve() {
    while (!stop_) {
        // exchange clears the request as it reads it, so each CloseConnections call closes the
        // connections open at that moment once.
        if (close_all_.exchange(false)) {
            for (const Client& c : clients_) close(c.socket);
            clients_.clear();
        }
        // The listeners are always at polled index 0 and 1, and client k is at index k+2. Accept
        // appends new clients after those being polled, so index i-2 below still names the polled
        // client.
        std::vector<pollfd> polled{{props_listener_, POLLIN, 0}, {http_listener_, POLLIN, 0}};
        for (const Client& c : clients_) polled.push_back({c.socket, POLLIN, 0});
        // The 10 ms timeout limits how long stop_ and close_all_ can go unseen.
        if (poll(polled.data(), polled.size(), 10) <= 0) continue;
        if (polled[0].revents & POLLIN) Accept(props_listener_, false);
        if (polled[1].revents & POLLIN) Accept(http_listener_, true);
        for (std::size_t i = 2; i < polled.size(); ++i) {
            // POLLHUP and POLLERR also lead to recv. It then returns 0 or -1, and the client is
            // closed.
            if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Client& client = clients_[i - 2];
            char chunk[4096];
            const ssize_t n = recv(client.socket, chunk, sizeof chunk, 0);
            bool keep = n > 0;
            if (keep) {
                client.received.append(chunk, static_cast<std::size_t>(n));
                keep = client.http ? AnswerHttp(client) : Answer(client);
            }
            if (!keep) {
                close(client.socket);
                // The client is only marked here and removed after the loop, so the indices stay
                // valid during it.
                client.socket = -1;
            }
        }
        std::erase_if(clients_, [](const Client& c) { return c.socket < 0; });
    }
}

void FakeFlightGear::Accept(int listener, bool http) {
    const int s = accept(listener, nullptr, nullptr);
    if (s >= 0) clients_.push_back({s, "", http});
}

bool FakeFlightGear::Answer(Client& client) {
    std::string reply;
    int lines = 0;
    std::size_t end;
    // Every complete line is handled. A partial line stays in received until the rest of it
    // arrives.
    while ((end = client.received.find('\n')) != std::string::npos) {
        std::string line = client.received.substr(0, end);
        client.received.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // While answering is off, lines are still removed from the buffer, so they are dropped
        // rather than answered later.
        if (!answering_) continue;
        std::lock_guard lock(mutex_);
        if (line.rfind("get ", 0) == 0) {
            const auto found = properties_.find(line.substr(4));
            // A missing property is answered with an empty line. Only gets count toward lines,
            // because a set gets no answer.
            reply += (found == properties_.end() ? "" : found->second) + "\r\n";
            ++lines;
        } else if (line.rfind("set ", 0) == 0) {
            // The path runs up to the first space after "set ", and the value is everything after
            // that, spaces included.
            const std::size_t space = line.find(' ', 4);
            properties_[line.substr(4, space - 4)] = line.substr(space + 1);
        }
    }
    // Take CloseMidAnswer(1) and a batch of two gets answered "a\r\n" and "b\r\n". The cut falls
    // after the first '\n', so the client gets "a\r\n12." and the connection closes. A batch with
    // a single get is answered whole. The setting stays, so it applies to each later batch too.
    const int close_after = close_after_lines_;
    if (close_after >= 0 && lines > close_after) {
        std::size_t cut = 0;
        for (int i = 0; i < close_after; ++i) cut = reply.find('\n', cut) + 1;
        WriteAll(client.socket, reply.substr(0, cut) + "12.");
        return false;
    }
    WriteAll(client.socket, reply);
    return true;
}

bool FakeFlightGear::AnswerHttp(Client& client) {
    // The method returns true and keeps waiting until the head and the whole body given by
    // Content-Length have arrived. A head without Content-Length counts as having an empty body.
    const std::size_t head_end = client.received.find("\r\n\r\n");
    if (head_end == std::string::npos) return true;
    const std::string head = client.received.substr(0, head_end);
    const std::size_t length_at = head.find("Content-Length: ");
    const std::size_t length =
        length_at == std::string::npos ? 0 : std::stoul(head.substr(length_at + 16));
    if (client.received.size() < head_end + 4 + length) return true;
    const std::string script = ScriptOf(client.received.substr(head_end + 4, length));
    std::string status;
    {
        std::lock_guard lock(mutex_);
        // A request that is not a POST to run.cgi?value=nasal is recorded with its head, so a test
        // that compares Scripts sees it.
        scripts_.push_back(head.rfind("POST /run.cgi?value=nasal ", 0) == 0 ? script
                                                                             : "(not a script) " + head);
        status = http_status_;
        const bool presses_all = script.find("kap140.apButton()") != std::string::npos &&
                                 script.find("kap140.hdgButton()") != std::string::npos &&
                                 script.find("kap140.altButton()") != std::string::npos;
        // The four KAP140 locks turn on, with roll and pitch mode at 2, only when the status
        // starts with 200, the script presses all three buttons, and engages_ is set.
        if (status.rfind("200", 0) == 0 && presses_all && engages_) {
            properties_["/autopilot/KAP140/locks/roll-axis"] = "true";
            properties_["/autopilot/KAP140/locks/hdg-hold"] = "true";
            properties_["/autopilot/KAP140/locks/roll-mode"] = "2";
            properties_["/autopilot/KAP140/locks/pitch-mode"] = "2";
        }
        // The bridge's script for the generic autopilot reports whether its three locks exist.
        if (status.rfind("200", 0) == 0 && script == flightgear::GenericAutopilotScript()) {
            bool found = true;
            for (std::string_view path : flightgear::kGenericLocks) {
                found = found && properties_.contains(std::string(path));
            }
            properties_[std::string(flightgear::kGenericFound)] = found ? "1" : "0";
        }
    }
    // Each HTTP request gets one answer, and then the connection is closed.
    WriteAll(client.socket, "HTTP/1.1 " + status + "\r\nContent-Length: 3\r\n\r\nok.");
    return false;
}

std::string FrameLine(const flightgear::Sample& sample) {
    // The formats of the protocol file's chunks, in order.
    const std::string xml = flightgear::ProtocolXml();
    std::vector<std::string> formats;
    // This collects the text between each "<format>" and its "</format>", in document order. 8 is
    // the length of "<format>".
    for (std::size_t at = xml.find("<format>"); at != std::string::npos;
         at = xml.find("<format>", at + 1)) {
        formats.push_back(xml.substr(at + 8, xml.find("</format>", at) - at - 8));
    }
    // If the counts differ, the i-th format would print the wrong field, so the mismatch is thrown
    // as a logic_error rather than producing a shifted frame.
    if (formats.size() != flightgear::kStreamFields.size()) {
        throw std::logic_error("the protocol file has " + std::to_string(formats.size()) +
                               " formats for " + std::to_string(flightgear::kStreamFields.size()) +
                               " values");
    }
    std::string line;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        char value[64];
        // Each field is printed with its own format. snprintf cuts any value longer than 63
        // characters.
        std::snprintf(value, sizeof value, formats[i].c_str(), sample.*flightgear::kStreamFields[i].field);
        if (i > 0) line += '\t';
        line += value;
    }
    return line + "\n";
}
