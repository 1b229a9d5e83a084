// The C++ library of the browser's compiler predates std::bit_cast, which the game's file
// readers use to take singles and doubles from their bytes; the compiler's own builtin does
// the same. Included ahead of every file of the browser build.
#pragma once

#include <bit>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From)) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
