// A FlightGear for the bridge's tests, on the loopback address: its property server in data mode
// (get answers the value or an empty line, set stores), its HTTP server taking Nasal scripts,
// and frames sent to the bridge's UDP port. It serves on a thread of its own and can be told to
// misbehave: to stop answering, to close mid-answer, to refuse a script.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "panelhost/flightgear/autopilot.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/properties.h"

class FakeFlightGear {
public:
    // Serves a 172 that flies with its autopilot off: every property the bridge reads or sets.
    FakeFlightGear();
    ~FakeFlightGear();
    FakeFlightGear(const FakeFlightGear&) = delete;
    FakeFlightGear& operator=(const FakeFlightGear&) = delete;

    // 127.0.0.1 and the property server's port; the HTTP server is on the port above it.
    flightgear::Endpoint endpoint() const { return endpoint_; }

    void SetProperty(const std::string& path, const std::string& value);
    void RemoveProperty(const std::string& path);
    // The value, or "(none)" for a property that does not exist.
    std::string Property(const std::string& path) const;

    // From now on requests are read but never answered.
    void StopAnswering() { answering_ = false; }
    // The next batch is answered with `lines` whole lines and half of the next, then the
    // connection is closed.
    void CloseMidAnswer(int lines) { close_after_lines_ = lines; }
    // Closes every connection of the property server now.
    void CloseConnections() { close_all_ = true; }

    // The HTTP server: the status it answers ("200 OK" by default), whether a script that
    // presses the KAP140's AP, HDG and ALT buttons engages its modes (yes by default), and the
    // scripts it was sent. The bridge's script for the generic autopilot reports whether the
    // generic autopilot's locks are among the properties, as FlightGear runs it.
    void SetHttpStatus(const std::string& status);
    void SetEngagesAutopilot(bool engages) { engages_ = engages; }
    std::vector<std::string> Scripts() const;

    // Sends one datagram to 127.0.0.1:port, as FlightGear sends a frame.
    static void SendFrame(std::uint16_t port, const std::string& line);

private:
    struct Client {
        int socket;
        std::string received;
        bool http;
    };
    void Serve();
    void Accept(int listener, bool http);
    // False when the client is to be closed.
    bool Answer(Client& client);
    bool AnswerHttp(Client& client);

    flightgear::Endpoint endpoint_;
    int props_listener_ = -1;
    int http_listener_ = -1;
    std::vector<Client> clients_;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> properties_;
    std::vector<std::string> scripts_;
    std::string http_status_ = "200 OK";

    std::atomic<bool> answering_{true};
    std::atomic<int> close_after_lines_{-1};
    std::atomic<bool> close_all_{false};
    std::atomic<bool> engages_{true};
    std::atomic<bool> stop_{false};
    std::thread server_;
};

// A frame of the stream with the values of `sample`, each printed with the protocol file's format
// as FlightGear prints it.
std::string FrameLine(const flightgear::Sample& sample);

// Times short enough for a test against the fake: it answers at once or not at all.
inline constexpr flightgear::BridgeTimes kQuickBridgeTimes{
    std::chrono::milliseconds(2000), std::chrono::milliseconds(400), std::chrono::milliseconds(400)};
