// The host's variables by token, and the units a person gives them in. Every variable not set
// reads as 0.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

class HostVariables {
public:
    void Set(std::uint32_t token, double value);
    double Get(std::uint32_t token) const;

private:
    // The tokens a unit reads lie below this; the unit reads some forty a cycle, each straight
    // from the table. Others, which no host variable of the interface has, go to the map.
    static constexpr std::uint32_t kTableTokens = 1024;
    std::array<double, kTableTokens> table_{};
    std::map<std::uint32_t, double> others_;
};

// A host variable named in a person's units (`lat` in degrees, `gs` in knots, …).
struct PersonUnitVariable {
    std::string_view name;
    std::uint32_t token;
    double (*to_host)(double value);     // the person's figure in the host's units
    double (*from_host)(double value);   // back again; to_host may not give the same bits
};

const PersonUnitVariable* FindPersonUnitVariable(std::string_view name);
// The variable of a token; null for a token no person name stands for.
const PersonUnitVariable* FindPersonUnitVariableByToken(std::uint32_t token);
// The names FindPersonUnitVariable knows, separated by blanks (for messages and help).
std::string_view PersonUnitVariableNames();
