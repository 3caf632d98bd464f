// Order of room numbers as a user expects it in lists: 9 before 10, 12 before 12a.
#pragma once

// Negative, 0 or positive when a sorts before, with or after b. Texts that begin with a
// digit are compared by their leading number (more leading zeros first), then by length,
// then by their last characters; other texts byte by byte. Bad input (a null text, a
// number made of zeros only) is traced and compares as equal.
int PorovnatCM(const char* a, const char* b);
