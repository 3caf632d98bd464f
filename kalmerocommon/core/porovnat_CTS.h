// Order of numbers of the form room number, dash, ordinal ("CM-nn"): 12-3 before 12-10.
#pragma once

// Negative, 0 or positive: the room numbers decide (PorovnatCM), then the ordinals.
// A null text or one without a dash is traced and compares as equal.
int PorovnatCTS(const char* a, const char* b);
