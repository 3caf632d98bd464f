#include "commdef.h"

#include <cmath>

bool IsNoValue(double value)
{
    return !std::isnan(value) && value <= NoValue * 0.999999;
}

double SanitizeDouble(double value)
{
    if (std::isnan(value) || std::isinf(value)) return NoValue;
    if (std::fabs(value) > 1.0e300) return NoValue;
    return value;
}
