// The IAU 1980 nutation terms as a built-in text table: 106 rows of 35
// characters (34 of text and a NUL), one term a row, ordered by
// non-increasing amplitude. Columns (0-based): multipliers of l, l', F, D,
// Omega at 0-1, 2-3, 4-5, 6-7, 8-9; S at 10-16 and its rate S' at 17-22
// (0.0001" and per Julian century, sine, longitude); C at 23-28 and its rate
// C' at 29-32 (cosine, obliquity); a blank at 33.
#pragma once

namespace talvenor {

inline constexpr int nut106Rows = 106;
extern const char nut106[nut106Rows][35];

}  // namespace talvenor
