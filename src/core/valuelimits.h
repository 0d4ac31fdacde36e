// The ranges to which the program holds the values that the navigator types
// or that its files bring back, without a message: what the dialogues accept
// and what a record or the Delta-T file may hand over are the same.
#pragma once

namespace talvenor {

int limitYear(int year);                         // -1999 ... 5999
double limitHeightOfEye(double metres);          // 0 ... 40
double limitDeltaT(double seconds);              // above 6000: 5999, below -1000: -999
double limitTemperature(double degreesCelsius);  // above 2000: 1999, below -100: -99
double limitPressure(double hectopascals);       // above 2000: 1999, below 0: 0

}  // namespace talvenor
