// Readable names for the cases of parameterised tests, in test names and in printed values.
//
//   INSTANTIATE_TEST_SUITE_P(Legs, LegTest, testing::ValuesIn(kLegCases), CaseName());
//
// CaseName() names a case after its `name` field (a tuple of cases after each part, joined by
// '_'; a number after its digits); CaseNameBy{function} after what the function returns for
// it. Either way every byte outside [A-Za-z0-9_] becomes '_', as GoogleTest accepts no other.
// A case record with a `name` field in the test file's unnamed namespace prints as its name
// through the PrintTo below, instead of as the bytes of the record.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace case_name {

template <typename Case>
concept Named = requires(const Case& c) { std::string_view(c.name); };

template <typename T>
struct IsTuple : std::false_type {};
template <typename... Parts>
struct IsTuple<std::tuple<Parts...>> : std::true_type {};

inline std::string Sanitised(std::string_view text) {
    std::string name(text.empty() ? std::string_view("_") : text);
    for (char& c : name) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '_';
        if (!kept) c = '_';
    }
    return name;
}

template <typename Value>
std::string NameOf(const Value& value) {
    if constexpr (Named<Value>) {
        return std::string(std::string_view(value.name));
    } else if constexpr (std::is_integral_v<Value>) {
        return std::to_string(value);
    } else {
        static_assert(IsTuple<Value>::value, "a case needs a `name` field, or use CaseNameBy");
        return std::apply(
            [](const auto&... parts) {
                std::string joined;
                ((joined += (joined.empty() ? "" : "_") + NameOf(parts)), ...);
                return joined;
            },
            value);
    }
}

}  // namespace case_name

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& case_info) const {
        return case_name::Sanitised(case_name::NameOf(case_info.param));
    }
};

template <typename Function>
struct CaseNameBy {
    Function name_of;

    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& case_info) const {
        return case_name::Sanitised(std::string_view(name_of(case_info.param)));
    }
};

namespace {

// Found by argument-dependent lookup for the case records of the including file's unnamed
// namespace; a PrintTo of the record's own, where a file has one, is preferred to it.
template <typename Case>
    requires case_name::Named<Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::string_view(c.name);
}

}  // namespace
