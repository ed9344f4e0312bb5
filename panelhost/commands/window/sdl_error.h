// A failure of SDL, the library that gives the window its display: no display found, a window,
// surface or picture SDL would not make. The message is ready to print and carries SDL's own
// words.
#pragma once

#include <stdexcept>
#include <string>

namespace window {

class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace window
