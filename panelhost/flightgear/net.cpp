// The bridge's sockets: connecting with a time limit, reading lines before a deadline, receiving
// datagrams, and waiting on two sockets at once.
#include "panelhost/flightgear/net.h"

#include <algorithm>
#include <memory>

namespace flightgear {

namespace {

// A host containing a colon is taken as an IPv6 literal and bracketed: "::1" and 5500 give
// "[::1]:5500", while "localhost" gives "localhost:5500". The text is used only in messages.
std::string HostPort(const std::string& host, std::uint16_t port) {
    return (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

// Frees getaddrinfo's list however the caller leaves, including when a connect or bind throws.
struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// AF_UNSPEC lets both IPv4 and IPv6 addresses come back, in getaddrinfo's order. A lookup that
// fails is reported as kRefused, the same failure as a server that refuses.
AddressList Resolve(const std::string& host, std::uint16_t port, int socket_type, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = socket_type;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    const int status = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (status != 0 || list == nullptr) {
        throw NetError(NetFailure::kRefused, "cannot find the address of " + host);
    }
    return AddressList(list);
}

// Milliseconds left before the deadline, never negative.
long MillisecondsLeft(Clock::time_point deadline) {
    // The cast truncates: 1.9 ms left counts as 1 ms, and a passed deadline counts as 0, which
    // makes select return at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max<long>(0, static_cast<long>(left.count()));
}

// Splits the milliseconds for select: 2500 ms gives 2 s and 500000 µs.
timeval TimeLeft(Clock::time_point deadline) {
    const long ms = MillisecondsLeft(deadline);
    timeval tv{};
    tv.tv_sec = static_cast<decltype(tv.tv_sec)>(ms / 1000);
    tv.tv_usec = static_cast<decltype(tv.tv_usec)>((ms % 1000) * 1000);
    return tv;
}

// Waits until the socket can be written (a connect has finished) or the deadline passes.
bool WaitWritable(os::NativeSocket s, Clock::time_point deadline) {
    fd_set write_set;
    fd_set error_set;
    FD_ZERO(&write_set);
    FD_ZERO(&error_set);
    FD_SET(s, &write_set);
    FD_SET(s, &error_set);
    timeval tv = TimeLeft(deadline);
    // The socket is also watched for errors, so a failed connect ends the wait early. False means
    // the time ran out or select failed; on true the caller still reads SO_ERROR to tell success
    // from failure.
    return select(os::SelectWidth(s), nullptr, &write_set, &error_set, &tv) > 0;
}

}  // namespace

// Each NetworkUse starts the network library and its destructor stops it. The copy constructor
// starts it again, so every copy balances its own stop.
NetworkUse::NetworkUse() {
    if (!os::StartNetwork()) throw NetError(NetFailure::kOther, "cannot start the network library");
}
NetworkUse::~NetworkUse() { os::StopNetwork(); }
NetworkUse::NetworkUse(const NetworkUse&) {
    if (!os::StartNetwork()) throw NetError(NetFailure::kOther, "cannot start the network library");
}

// The self-move check keeps Reset from closing the socket about to be taken. Afterwards `other`
// holds no socket, and this handle's old socket is closed.
SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
    if (this != &other) {
        Reset();
        socket_ = other.Release();
    }
    return *this;
}

// Hands the socket out: after this the handle no longer closes it.
os::NativeSocket SocketHandle::Release() {
    const os::NativeSocket s = socket_;
    socket_ = os::kNoSocket;
    return s;
}

void SocketHandle::Reset() {
    if (socket_ != os::kNoSocket) os::Close(socket_);
    socket_ = os::kNoSocket;
}

TcpStream TcpStream::Connect(const std::string& host, std::uint16_t port,
                             std::chrono::milliseconds timeout) {
    NetworkUse network;
    const std::string peer = HostPort(host, port);
    const AddressList addresses = Resolve(host, port, SOCK_STREAM, 0);
    // The deadline starts after name lookup and is shared by every address tried. A first address
    // that uses up the time leaves no wait for the rest.
    const Clock::time_point deadline = Clock::now() + timeout;
    // The error reported is the latest one other than refused. A refusal never overwrites an
    // earlier timeout or other error, so "refused" stands only when every address refused.
    NetFailure failure = NetFailure::kRefused;
    std::string reason = "refused";
    for (const addrinfo* a = addresses.get(); a != nullptr; a = a->ai_next) {
        SocketHandle s(socket(a->ai_family, a->ai_socktype, a->ai_protocol));
        if (!s.valid()) continue;
        // Non-blocking, so connect returns at once and the wait can be bounded by the deadline.
        if (!os::SetNonBlocking(s.get(), true)) continue;
        int error = 0;
        if (connect(s.get(), a->ai_addr, static_cast<int>(a->ai_addrlen)) != 0) {
            error = os::LastError();
            if (os::ConnectPending(error)) {
                if (!WaitWritable(s.get(), deadline)) {
                    failure = NetFailure::kTimedOut;
                    reason = "no answer within " + std::to_string(timeout.count()) + " ms";
                    continue;
                }
                socklen_t length = sizeof error;
                getsockopt(s.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length);
            }
        }
        if (error != 0) {
            if (error != os::kConnectionRefused) {
                failure = NetFailure::kOther;
                reason = os::ErrorText(error);
            }
            continue;
        }
        // Blocking again once connected. Reads are bounded by WaitForInput with their own
        // deadlines, not by the socket's mode.
        os::SetNonBlocking(s.get(), false);
        // Requests are small and each waits for its answer: send them at once.
        int on = 1;
        setsockopt(s.get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
        return TcpStream(network, std::move(s), peer);
    }
    throw NetError(failure, "cannot connect to " + peer + ": " + reason);
}

// send may take only part of the bytes, so the rest is sent again. A return of 0 is treated like
// an error, as a peer that took no more.
void TcpStream::SendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = send(socket_.get(), bytes.data(), static_cast<os::IoLength>(bytes.size()),
                               os::kSendFlags);
        if (sent <= 0) {
            throw NetError(NetFailure::kClosed,
                           peer_ + " took no more data: " + os::ErrorText(os::LastError()));
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// One recv per call, after waiting for input. A timeout throws, whereas end of stream or a receive
// error sets closed_ and returns false. From then on every call returns false without waiting.
bool TcpStream::Fill(Clock::time_point deadline) {
    if (closed_) return false;
    if (WaitForInput(socket_.get(), os::kNoSocket, deadline) == 0) {
        throw NetError(NetFailure::kTimedOut, peer_ + " did not answer in time");
    }
    char chunk[4096];
    const auto received = recv(socket_.get(), chunk, sizeof chunk, 0);
    if (received <= 0) {
        closed_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(received));
    return true;
}

// A line ends at '\n', and a '\r' before it is dropped: "HTTP/1.1 200 OK\r\n" gives "HTTP/1.1 200
// OK". Bytes after the line stay in buffer_ for the next call. If the peer closes before a '\n',
// the partial text stays buffered and the call throws.
std::string TcpStream::ReadLine(Clock::time_point deadline) {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
        if (!Fill(deadline)) throw NetError(NetFailure::kClosed, peer_ + " closed the connection");
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool TcpStream::PeerClosed() {
    // Reads only what has already arrived, never waiting. The data goes into buffer_, so a later
    // ReadLine still sees it.
    while (!closed_ && WaitForInput(socket_.get(), os::kNoSocket, Clock::now()) != 0) {
        Fill(Clock::now());
    }
    return closed_;
}

std::string TcpStream::LocalAddress() const {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    char host[NI_MAXHOST] = {};
    if (getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        getnameinfo(reinterpret_cast<const sockaddr*>(&local), length, host, sizeof host, nullptr,
                    0, NI_NUMERICHOST) != 0) {
        throw NetError(NetFailure::kOther, "cannot tell this end's address of the connection to " +
                                               peer_ + ": " + os::ErrorText(os::LastError()));
    }
    return host;
}

UdpReceiver UdpReceiver::Bind(const std::string& host, std::uint16_t port) {
    NetworkUse network;
    const std::string local = HostPort(host, port);
    // AI_PASSIVE with the given host. When port is 0, the system picks one, and getsockname below
    // reads back which one so the receiver reports the real port.
    const AddressList addresses = Resolve(host, port, SOCK_DGRAM, AI_PASSIVE);
    std::string reason = "no usable address";
    for (const addrinfo* a = addresses.get(); a != nullptr; a = a->ai_next) {
        SocketHandle s(socket(a->ai_family, a->ai_socktype, a->ai_protocol));
        if (!s.valid()) continue;
        if (bind(s.get(), a->ai_addr, static_cast<int>(a->ai_addrlen)) != 0) {
            const int error = os::LastError();
            // Only the last bind failure's reason reaches the message.
            reason = error == os::kAddressInUse ? "the port is in use" : os::ErrorText(error);
            continue;
        }
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        getsockname(s.get(), reinterpret_cast<sockaddr*>(&bound), &length);
        const std::uint16_t bound_port =
            bound.ss_family == AF_INET6
                ? ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port)
                : ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
        return UdpReceiver(network, std::move(s), bound_port);
    }
    throw NetError(NetFailure::kOther, "cannot receive datagrams on " + local + ": " + reason);
}

std::optional<std::string> UdpReceiver::TryReceive() {
    // A zero wait: returns at once with nothing when no datagram is queued. A receive error also
    // gives nothing, while an empty datagram gives an empty string.
    if (WaitForInput(socket_.get(), os::kNoSocket, Clock::now()) == 0) return std::nullopt;
    // FlightGear's datagrams are a few hundred bytes; 64 KiB holds any datagram.
    std::string datagram(65536, '\0');
    const auto received = recv(socket_.get(), datagram.data(),
                               static_cast<os::IoLength>(datagram.size()), 0);
    if (received < 0) return std::nullopt;
    datagram.resize(static_cast<std::size_t>(received));
    return datagram;
}

// Returns 0 when the deadline passes or select fails, 1 when `first` is readable (even if `second`
// is too) and 2 only when just `second` is.
int WaitForInput(os::NativeSocket first, os::NativeSocket second, Clock::time_point deadline) {
    fd_set read_set;
    FD_ZERO(&read_set);
    FD_SET(first, &read_set);
    int width = os::SelectWidth(first);
    if (second != os::kNoSocket) {
        FD_SET(second, &read_set);
        width = std::max(width, os::SelectWidth(second));
    }
    fd_set ready = read_set;
    timeval tv = TimeLeft(deadline);
    int count;
    // A signal that interrupts the wait does not end it.
    while ((count = select(width, &ready, nullptr, nullptr, &tv)) < 0 &&
           os::Interrupted(os::LastError())) {
        // select overwrites both the set and the time left, so both are rebuilt before waiting
        // again for what remains of the deadline.
        ready = read_set;
        tv = TimeLeft(deadline);
    }
    if (count <= 0) return 0;
    return FD_ISSET(first, &ready) ? 1 : 2;
}

}  // namespace flightgear
