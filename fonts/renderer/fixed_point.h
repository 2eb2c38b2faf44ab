#pragma once

#include <cstdint>

namespace fonts::renderer {

// 26.6 fixed point, FreeType's and Qt's unit for positions.
using Fixed = std::int64_t;
constexpr Fixed fixedFromReal(double value)
{
    return static_cast<Fixed>(value * 64.0);
}
constexpr double realFromFixed(Fixed value)
{
    return static_cast<double>(value) / 64.0;
}
constexpr Fixed roundFixed(Fixed value)
{
    return (value + 32) & -64;
}
constexpr Fixed floorFixed(Fixed value)
{
    return value & -64;
}
// The product of two, rounded.
constexpr Fixed multiplied(Fixed a, Fixed b)
{
    return (a * b + 32) >> 6;
}

} // namespace fonts::renderer
