#pragma once

#include <type_traits>

/// Gives an enumeration the operators of a flag set. Use it in the enumeration's namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type, and the macro defines functions
#define ENGINE_FLAG_OPERATORS(Flags)                             \
    constexpr Flags operator|(Flags a, Flags b) {                \
        return Flags(::engine::BitsOf(a) | ::engine::BitsOf(b)); \
    }                                                            \
    constexpr Flags operator&(Flags a, Flags b) {                \
        return Flags(::engine::BitsOf(a) & ::engine::BitsOf(b)); \
    }                                                            \
    constexpr Flags operator^(Flags a, Flags b) {                \
        return Flags(::engine::BitsOf(a) ^ ::engine::BitsOf(b)); \
    }                                                            \
    constexpr Flags operator~(Flags a) {                         \
        return Flags(~::engine::BitsOf(a));                      \
    }
// NOLINTEND(bugprone-macro-parentheses)

namespace engine {

template <class Flags>
constexpr auto BitsOf(Flags flags) {
    return static_cast<std::underlying_type_t<Flags>>(flags);
}

template <class Flags>
constexpr bool HasAll(Flags set, Flags wanted) {
    return (set & wanted) == wanted;
}

template <class Flags>
constexpr bool HasAny(Flags set, Flags wanted) {
    return (set & wanted) != Flags{};
}

}
