// The map library's one error: a message that names the file at fault (a font, a PNG) or the
// drawing step that failed.
#pragma once

#include <stdexcept>
#include <string>

namespace moving_map {

class MapError : public std::runtime_error {
public:
    explicit MapError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace moving_map
