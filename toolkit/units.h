#pragma once

#include <cstdint>

namespace toolkit {

using Int16 = std::int16_t;

// Nearest integer, ties to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value);

// Rounded into 16 bits; a value outside -32768..32767 is refused (overflow).
Int16 roundToInt16(double value);

// Two's-complement wrap into 16 bits: 32767 + 1 gives -32768. Well defined
// in C++20, unlike overflowing a signed int16 arithmetic expression.
constexpr Int16 wrap16(long long value)
{
    return static_cast<Int16>(static_cast<std::uint16_t>(value));
}

// Rounded, then wrapped into 16 bits, for any finite value.
Int16 roundWrap16(double value);

} // namespace toolkit
