// The LEA-406b lunar series built into the program as text: 3,874 lines in
// slots of 160 bytes, each slot NUL-filled after its text.
//
//   line 0             the block sizes " 1029   1753   1089" and a title
//   lines 1..1029      block R, distance, km, cosine terms
//   lines 1030..2782   block V, longitude, arc seconds, sine terms
//   lines 2783..3871   block U, latitude, arc seconds, sine terms
//   lines 3872, 3873   a note on the number of term lines, and "0"
//
// A term line holds 21 numbers separated by blanks, blank-filled to 154
// characters: the term number, the 14 multipliers of l, l', F, D, Omega, Me,
// Ve, EMB, Ma, Ju, Sa, Ur, Ne and p, the amplitudes A0, A1, A2 and the phases
// phi0, phi1, phi2 in degrees.
#pragma once

namespace talvenor {

inline constexpr int lea406Lines = 3874;
inline constexpr int lea406Slot = 160;

extern const char lea406tab[lea406Lines][lea406Slot];

}  // namespace talvenor
