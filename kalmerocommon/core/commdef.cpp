#include "commdef.h"

#include <cmath>

bool IsNoValue(double value)
{
    return !std::isnan(value) && value <= NoValue * 0.999999;
}

double SanitizeDouble(double value)
{
    if (std::isnan(value) || std::isinf(value)) return NoValue;
    // No quantity of the model comes near 1e200; from there on a product of two such values
    // already overflows.
    if (std::fabs(value) >= 1.0e200) return NoValue;
    return value;
}
