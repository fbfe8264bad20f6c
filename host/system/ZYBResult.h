#pragma once

#include <cstdint>

/// Result codes: 32-bit patterns carried in a `long`, negative on failure.
namespace ZYBResult {

/// Sign-extends, so that a failure is negative where `long` has 64 bits too.
constexpr long FromPattern(std::uint32_t pattern)
{
    return static_cast<std::int32_t>(pattern);
}

constexpr long Ok = 0;
constexpr long NotImplemented = FromPattern(0x80004001);
constexpr long NoInterface = FromPattern(0x80004002);
constexpr long Failure = FromPattern(0x80004005);
constexpr long Unexpected = FromPattern(0x8000FFFF);

} // namespace ZYBResult
