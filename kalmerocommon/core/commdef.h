// Definitions shared by every part of the suite.
#pragma once

// The no-value: a number not entered or not computed. Shown as an empty field,
// read back from an empty or unreadable field, skipped in sums.
const double NoValue = -1.501e38;

// True for the no-value (and anything below it, which only a damaged value can be).
bool IsNoValue(double value);

// The one gate for numbers that come from outside (files, registry, text fields):
// a NaN, an infinity or a value beyond the range of the model becomes the no-value,
// before any arithmetic can trap on it.
double SanitizeDouble(double value);
