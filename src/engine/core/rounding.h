#pragma once
// The one home of the two kinds of rounding the game uses:
//   half to even ("banker's"): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2;
//   half away from zero:       0.5 -> 1, 1.5 -> 2, 2.5 -> 3, -2.5 -> -3.
// To N decimals the value is scaled by 10^N, rounded and scaled back, in the value's own type:
// the scaling itself rounds, so 2.675 (held as 2.67499...) scales to 267.5 and goes to 2.68 away
// from zero. N is held within 0..15 for double
// and 0..6 for float. The ...ToInt forms saturate at the ends of int and give 0 for NaN.

#include <cmath>
#include <limits>
#include <type_traits>

namespace eng {

namespace rounding_detail {

template <class T> constexpr int kMaxDecimals = std::is_same_v<T, float> ? 6 : 15;

template <class T> T Power10(int decimals) {
    T p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= T(10);
    return p;
}

template <class T> int Saturate(T rounded) {
    if (std::isnan(rounded))
        return 0;
    if (rounded >= static_cast<T>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<T>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

template <class T> T HalfEven(T value) {
    if (!std::isfinite(value))
        return value;
    const T floor = std::floor(value);
    const T diff = value - floor;
    if (diff > T(0.5))
        return floor + T(1);
    if (diff < T(0.5))
        return floor;
    return std::fmod(floor, T(2)) == T(0) ? floor : floor + T(1);
}

template <class T> T HalfAway(T value) {
    return std::round(value);
}

template <class T, class F> T ToDecimals(T value, int decimals, F round) {
    if (decimals <= 0)
        return round(value);
    if (decimals > kMaxDecimals<T>)
        decimals = kMaxDecimals<T>;
    const T p = Power10<T>(decimals);
    const T scaled = value * p;
    if (!std::isfinite(scaled))
        return value;
    return round(scaled) / p;
}

} // namespace rounding_detail

inline double RoundHalfEven(double value) {
    return rounding_detail::HalfEven(value);
}
inline float RoundHalfEven(float value) {
    return rounding_detail::HalfEven(value);
}
inline double RoundHalfAway(double value) {
    return rounding_detail::HalfAway(value);
}
inline float RoundHalfAway(float value) {
    return rounding_detail::HalfAway(value);
}

inline double RoundHalfEven(double value, int decimals) {
    return rounding_detail::ToDecimals(value, decimals,
                                       [](double v) { return rounding_detail::HalfEven(v); });
}
inline float RoundHalfEven(float value, int decimals) {
    return rounding_detail::ToDecimals(value, decimals, [](float v) { return rounding_detail::HalfEven(v); });
}
inline double RoundHalfAway(double value, int decimals) {
    return rounding_detail::ToDecimals(value, decimals,
                                       [](double v) { return rounding_detail::HalfAway(v); });
}
inline float RoundHalfAway(float value, int decimals) {
    return rounding_detail::ToDecimals(value, decimals, [](float v) { return rounding_detail::HalfAway(v); });
}

inline int RoundHalfEvenToInt(double value) {
    return rounding_detail::Saturate(RoundHalfEven(value));
}
inline int RoundHalfEvenToInt(float value) {
    return rounding_detail::Saturate(RoundHalfEven(value));
}
inline int RoundHalfAwayToInt(double value) {
    return rounding_detail::Saturate(RoundHalfAway(value));
}
inline int RoundHalfAwayToInt(float value) {
    return rounding_detail::Saturate(RoundHalfAway(value));
}

} // namespace eng
