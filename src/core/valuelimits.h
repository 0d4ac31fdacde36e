// The ranges to which the program holds the values that the navigator types
// or that its files bring back: what the dialogues accept and what a record
// or the Delta-T file may hand over are the same. A typed value that a limit
// changes is said so by the dialogue; a value read from a file is held
// without a message.
#pragma once

namespace talvenor {

// The largest size of a number typed at a prompt. A line with a larger one
// (1e7, 1e308, or 1e999 beyond the range of the arithmetic) is refused: the
// prompt says how it is typed and asks again, its default unchanged. No
// quantity a navigator types comes near it, and every computation stays
// finite with what lies within it.
inline constexpr double typedNumberLimit = 1e6;

double limitTypedNumber(double x);               // -1e6 ... 1e6, for a value read from a file
int limitTypedWhole(int n);                      // the same for a whole number
int limitYear(int year);                         // -1999 ... 5999
int limitBodyCode(int code);                     // 0 ... 8; any other: 0, the Sun's lower limb
double limitHeightOfEye(double metres);          // 0 ... 40
double limitDeltaT(double seconds);              // above 6000: 5999, below -1000: -999
double limitTemperature(double degreesCelsius);  // above 2000: 1999, below -100: -99
double limitPressure(double hectopascals);       // above 2000: 1999, below 0: 0

}  // namespace talvenor
