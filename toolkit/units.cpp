#include "toolkit/units.h"

#include "toolkit/failure.h"

#include <cmath>

namespace toolkit {

double roundHalfEven(double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(value);
}

Int16 roundToInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        refuse(QStringLiteral("Overflow: %1 does not fit 16 bits").arg(value));
    return static_cast<Int16>(rounded);
}

Int16 roundWrap16(double value)
{
    // fmod keeps the value exact and below 2^16 in size before the cast.
    const double rounded = std::fmod(roundHalfEven(value), 65536.0);
    return wrap16(static_cast<long long>(rounded));
}

} // namespace toolkit
