#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace drafting {

/// Truncates toward zero. Values beyond the range of `int` saturate, and NaN gives 0.
inline int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The factors between the unit of the repository and that of a spinner.
struct Unit {
    double toShown;
    double toStored;
};

/// Stored in millimetres, shown in metres.
constexpr Unit lengthUnit{0.001, 1000.0};
/// Stored in degrees, shown in radians. Not exactly pi/180 and its inverse: stored files depend on these digits.
constexpr Unit angleUnit{0.017453292519943393, 57.295779513082};

} // namespace drafting
