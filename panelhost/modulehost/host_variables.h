// The host's variables by token, and the units a person gives them in. Every variable not set
// reads as 0.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

class HostVariables {
public:
    void Set(std::uint32_t token, double value) { values_[token] = value; }
    double Get(std::uint32_t token) const;

private:
    std::map<std::uint32_t, double> values_;
};

// A host variable named in a person's units (`lat` in degrees, `gs` in knots, …).
struct PersonUnitVariable {
    std::string_view name;
    std::uint32_t token;
    double (*to_host)(double value);
};

const PersonUnitVariable* FindPersonUnitVariable(std::string_view name);
// The names FindPersonUnitVariable knows, separated by blanks (for messages and help).
std::string_view PersonUnitVariableNames();
