#include "formatujcislo.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "commdef.h"

namespace {

const int kPlatnychCislic = 10;

// The first ten significant digits of |value| (rounded to the nearest), and the number
// of digits before the decimal point (0 for zero).
void DesetCislic(double value, std::string& digits, int& pointPosition)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", kPlatnychCislic - 1, std::fabs(value));
    // buf is "d.ddddddddde+XX"
    digits.assign(1, buf[0]);
    const char* p = buf + 2;
    while (*p >= '0' && *p <= '9')
        digits += *p++;
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    pointPosition = (value == 0.0) ? 0 : exponent + 1;
}

}  // namespace

double ZaokrouhliNaDesetiny(double value, int decimals)
{
    double f = 1.0;
    switch (decimals) {
    case 1: f = 10.0; break;
    case 2: f = 100.0; break;
    case 3: f = 1000.0; break;
    case 4: f = 10000.0; break;
    default: break;
    }
    // Halves go to the lower value: ceil(x - 0.5) differs from ceil(x) exactly when the
    // fraction of x is above 0 and at most one half.
    const double x = value * f;
    if (std::ceil(x - 0.5) != std::ceil(x))
        return std::floor(x) / f;
    return std::ceil(x) / f;
}

std::string VlozDesetinnouTecku(const std::string& digits, int pointPosition)
{
    std::string text = digits;
    int p = pointPosition;
    while (p < 0) {
        text.insert(0, 1, '0');
        ++p;
    }
    if (p == 0) {
        text.insert(0, 1, '0');
        p = 1;
    }
    // Ten digits cannot hold the integer part of a value from 10^10 up; the missing
    // places are zeros, so that such a value keeps its size instead of shrinking.
    if (static_cast<int>(text.size()) < p)
        text.append(p - text.size(), '0');
    text.insert(p, 1, '.');
    return text;
}

std::string OrizniDesetiny(const std::string& text, int decimals)
{
    const std::string::size_type point = text.find('.');
    if (point == std::string::npos)
        return text;
    if (decimals <= 0)
        return text.substr(0, point);
    return text.substr(0, point + 1 + decimals);
}

std::string FormatujCislo(double value, int decimals)
{
    // NaN and infinities count as the no-value as well: they cannot be written as a number.
    if (IsNoValue(SanitizeDouble(value)))
        return std::string();
    const double r = ZaokrouhliNaDesetiny(value, decimals);
    std::string digits;
    int pointPosition = 0;
    DesetCislic(r, digits, pointPosition);
    std::string text = OrizniDesetiny(VlozDesetinnouTecku(digits, pointPosition), decimals);
    if (std::signbit(r))
        text.insert(0, 1, '-');
    return text;
}

std::string CisloNaText(int value)
{
    if (value == INT_MAX)
        return std::string();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}
