// The operating system's side of the bridge's sockets, and nothing else: POSIX sockets on Linux,
// Winsock 2 (ws2_32) on Windows. Every other file of the bridge is the same on both.
#pragma once

#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace flightgear::os {

#ifdef _WIN32
using NativeSocket = SOCKET;
inline constexpr NativeSocket kNoSocket = INVALID_SOCKET;
using IoLength = int;
inline constexpr int kSendFlags = 0;
inline constexpr int kConnectionRefused = WSAECONNREFUSED;
inline constexpr int kAddressInUse = WSAEADDRINUSE;

// Winsock counts its users: every start is matched by one cleanup.
inline bool StartNetwork() {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}
inline void StopNetwork() { WSACleanup(); }
inline int LastError() { return WSAGetLastError(); }
inline void Close(NativeSocket s) { closesocket(s); }
inline bool SetNonBlocking(NativeSocket s, bool on) {
    u_long mode = on ? 1 : 0;
    return ioctlsocket(s, FIONBIO, &mode) == 0;
}
inline bool ConnectPending(int error) { return error == WSAEWOULDBLOCK || error == WSAEINPROGRESS; }
inline bool Interrupted(int error) { return error == WSAEINTR; }
inline std::string ErrorText(int error) {
    char text[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
    std::string message(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return message.empty() ? "Winsock error " + std::to_string(error) : message;
}
// select() takes no highest descriptor on Windows.
inline int SelectWidth(NativeSocket) { return 0; }
#else
using NativeSocket = int;
inline constexpr NativeSocket kNoSocket = -1;
using IoLength = size_t;
// A peer that has gone must not end the program with SIGPIPE: the write fails with EPIPE instead.
inline constexpr int kSendFlags = MSG_NOSIGNAL;
inline constexpr int kConnectionRefused = ECONNREFUSED;
inline constexpr int kAddressInUse = EADDRINUSE;

inline bool StartNetwork() { return true; }
inline void StopNetwork() {}
inline int LastError() { return errno; }
inline void Close(NativeSocket s) { ::close(s); }
inline bool SetNonBlocking(NativeSocket s, bool on) {
    const int flags = fcntl(s, F_GETFL, 0);
    return flags >= 0 && fcntl(s, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}
inline bool ConnectPending(int error) { return error == EINPROGRESS; }
inline bool Interrupted(int error) { return error == EINTR; }
inline std::string ErrorText(int error) { return std::strerror(error); }
inline int SelectWidth(NativeSocket s) { return s + 1; }
#endif

}  // namespace flightgear::os
