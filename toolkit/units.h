#pragma once

#include <cstdint>

namespace toolkit {

using Int16 = std::int16_t;

// Nearest integer, ties to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value);

// Rounded into 16 bits; a value outside -32768..32767 is refused (overflow).
Int16 roundToInt16(double value);

// Two's-complement wrap into 16 bits: 32767 + 1 gives -32768. Arithmetic on
// 16-bit values is done in int and cannot overflow; it is the conversion of
// an out-of-range result back to 16 bits that C++20 defines as this wrap
// (before C++20 it was implementation-defined).
constexpr Int16 wrap16(long long value)
{
    return static_cast<Int16>(static_cast<std::uint16_t>(value));
}

// Rounded, then wrapped into 16 bits, for any finite value.
Int16 roundWrap16(double value);

} // namespace toolkit
