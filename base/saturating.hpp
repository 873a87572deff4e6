/*
 * Integer arithmetic and conversions that stop at a limit of the type instead of wrapping. The
 * operations let a checked builtin compute first and look at signs after an overflow, to pick the
 * limit that was passed. The casts compare before they convert.
 */
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace trevale {

template <std::integral T>
constexpr T saturating_add(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturating_sub(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T saturating_mul(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow means that neither factor is 0, so the signs decide: for int8_t, -100 * 2 gives
    // -128 and -100 * -2 gives 127.
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral To, std::integral From>
constexpr To saturating_cast(From value) {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

// Cuts the fraction off; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To saturating_cast(From value) {
    if (__builtin_isnan(value)) return 0;
    if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    // The limit itself may round up: 2147483647 as a float is 2147483648, which no longer fits an
    // int32_t, so equality must not reach the cast.
    if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

}  // namespace trevale
