// Numbers as the DXF writer puts them into the file: fixed decimals with the half
// rounded down, at most ten significant digits, and the empty text for the no-value.
#pragma once

#include <string>

// A real with n decimals (the writer uses 1 for coordinates, radii and angles and 2
// for text heights and width factors). The no-value gives the empty text.
std::string FormatujCislo(double value, int decimals);

// An integer in plain decimal digits with a leading "-" when negative; the integer
// no-value 2147483647 gives the empty text.
std::string CisloNaText(int value);

// The steps of FormatujCislo, kept apart so that each can be checked on its own.
double ZaokrouhliNaDesetiny(double value, int decimals);
std::string VlozDesetinnouTecku(const std::string& digits, int pointPosition);
std::string OrizniDesetiny(const std::string& text, int decimals);
