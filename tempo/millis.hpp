#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <span>

#include "base/saturating.hpp"

// Arithmetic on times. What is configured or measured is in whole milliseconds; plans and waits are
// fractional milliseconds in a double.
namespace trevale::tempo {

// A duration, or a reading of the caller's monotonic clock.
using Millis = std::uint64_t;

// Slack for comparing two fractional times that should be equal.
inline constexpr double tolerance_ms = 1e-6;

constexpr double fractional(Millis ms) {
    return static_cast<double>(ms);
}

// To the nearest whole number that the type holds; NaN gives 0.
template <class Whole = Millis>
Whole rounded(double value) {
    return saturating_cast<Whole>(std::round(value));
}

// So that the last fraction of a wait still counts as waiting. 0 once the wait is over.
inline Millis rounded_up(double wait_ms) {
    return saturating_cast<Millis>(std::ceil(wait_ms));
}

// Profile times are not validated, so their sum saturates.
constexpr double total_of(std::initializer_list<Millis> durations) {
    Millis total = 0;
    for (const Millis duration : durations) total = saturating_add(total, duration);
    return fractional(total);
}

inline double sum_of(std::span<const double> times) {
    return std::accumulate(times.begin(), times.end(), 0.0);
}

// The longest of several waits: never negative, and a NaN is skipped.
inline double longest_wait(std::initializer_list<double> waits) {
    double longest = 0;
    for (const double wait : waits) longest = std::fmax(longest, wait);
    return longest;
}

inline double at_least_zero(double ms) {
    return longest_wait({ms});
}

}  // namespace trevale::tempo
