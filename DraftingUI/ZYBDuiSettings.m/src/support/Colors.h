#pragma once

namespace drafting {

/// Whether each component lies in 0..255. A negative `int` arrives here as a huge number, and fails too.
constexpr bool IsColor(unsigned red, unsigned green, unsigned blue)
{
    return (red | green | blue) <= 0xFF;
}

/// As 0x00RRGGBB.
constexpr unsigned PackColor(unsigned red, unsigned green, unsigned blue)
{
    return (red << 8 | green) << 8 | blue;
}

template <class Component>
constexpr void UnpackColor(unsigned packed, Component& red, Component& green, Component& blue)
{
    red = static_cast<Component>(packed >> 16 & 0xFF);
    green = static_cast<Component>(packed >> 8 & 0xFF);
    blue = static_cast<Component>(packed & 0xFF);
}

} // namespace drafting
