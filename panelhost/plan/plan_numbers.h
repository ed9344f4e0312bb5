// Numbers as flight plan files write them: decimal, with a point, whatever the locale.
#pragma once

#include <optional>
#include <string_view>

namespace plan {

// The whole of `text` as a finite decimal number ("47.5", "-122.3", "+000433.00"), blanks
// around it allowed; nothing for an empty text, any other character, "inf" or "nan".
std::optional<double> DecimalNumber(std::string_view text);

}  // namespace plan
