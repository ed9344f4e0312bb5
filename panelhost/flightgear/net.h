// Small blocking sockets for the bridge: a TCP stream that reads lines before a deadline, a UDP
// socket that receives datagrams, and the wait on both at once. Each owns its socket (RAII).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "panelhost/flightgear/socket_os.h"

namespace flightgear {

using Clock = std::chrono::steady_clock;

// What went wrong on a socket, as far as the caller needs to tell cases apart.
enum class NetFailure {
    kRefused,   // nothing listens at the address (or the host does not exist)
    kTimedOut,  // the peer did not answer before the deadline
    kClosed,    // the peer closed the connection or it was reset
    kOther,     // anything else: the message says what
};

class NetError : public std::runtime_error {
public:
    NetError(NetFailure failure, const std::string& message)
        : std::runtime_error(message), failure_(failure) {}
    NetFailure failure() const { return failure_; }

private:
    NetFailure failure_;
};

// The process's use of the network: Winsock is started for as long as one of these lives.
// POSIX needs nothing. Every socket below keeps one.
class NetworkUse {
public:
    NetworkUse();
    ~NetworkUse();
    NetworkUse(const NetworkUse&);
    NetworkUse& operator=(const NetworkUse&) { return *this; }
};

// One owned socket descriptor; closed when the owner goes.
class SocketHandle {
public:
    SocketHandle() = default;
    explicit SocketHandle(os::NativeSocket s) : socket_(s) {}
    ~SocketHandle() { Reset(); }
    SocketHandle(SocketHandle&& other) noexcept : socket_(other.Release()) {}
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    os::NativeSocket get() const { return socket_; }
    bool valid() const { return socket_ != os::kNoSocket; }
    os::NativeSocket Release();
    void Reset();

private:
    os::NativeSocket socket_ = os::kNoSocket;
};

// A connected TCP stream that is written whole and read line by line.
class TcpStream {
public:
    // Connects to host:port (a name or a numeric address; IPv4 or IPv6). Throws NetError:
    // kRefused when nothing listens there, kTimedOut when no answer comes within `timeout`.
    static TcpStream Connect(const std::string& host, std::uint16_t port,
                             std::chrono::milliseconds timeout);

    // Sends every byte; kClosed when the peer has gone.
    void SendAll(std::string_view bytes);

    // The next line without its LF (and without a CR before it). kClosed when the peer closes
    // first (a line cut short by the close is lost with it), kTimedOut past `deadline`.
    std::string ReadLine(Clock::time_point deadline);

    // True when the peer has closed or reset the connection, checked without waiting. Bytes that
    // arrived in the meantime are kept for the next read.
    bool PeerClosed();

    // This end's numeric address, e.g. "127.0.0.1".
    std::string LocalAddress() const;

    os::NativeSocket native() const { return socket_.get(); }

private:
    TcpStream(NetworkUse network, SocketHandle socket, std::string peer)
        : network_(network), socket_(std::move(socket)), peer_(std::move(peer)) {}
    // Reads what has arrived into buffer_, waiting until `deadline`; false on the peer's close.
    bool Fill(Clock::time_point deadline);

    NetworkUse network_;
    SocketHandle socket_;
    std::string peer_;    // "host:port", for messages
    std::string buffer_;  // bytes received and not yet handed out
    bool closed_ = false; // the peer's close has been seen
};

// A UDP socket bound to a local address that receives whole datagrams.
class UdpReceiver {
public:
    // Binds host:port (port 0: any free port, see port()). Throws NetError (kOther) naming the
    // address when it cannot, e.g. when the port is in use.
    static UdpReceiver Bind(const std::string& host, std::uint16_t port);

    std::uint16_t port() const { return port_; }
    os::NativeSocket native() const { return socket_.get(); }

    // The next datagram if one is waiting, without waiting.
    std::optional<std::string> TryReceive();

private:
    UdpReceiver(NetworkUse network, SocketHandle socket, std::uint16_t port)
        : network_(network), socket_(std::move(socket)), port_(port) {}

    NetworkUse network_;
    SocketHandle socket_;
    std::uint16_t port_;
};

// Waits until `first` or `second` has input (a datagram, bytes or a close) or `deadline`
// passes. Returns which one is ready: 1, 2, or 0 for the deadline.
int WaitForInput(os::NativeSocket first, os::NativeSocket second, Clock::time_point deadline);

}  // namespace flightgear
