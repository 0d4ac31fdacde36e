// The Earth's heliocentric ecliptic coordinates of date from its complete
// VSOP87D series; t in Julian millennia of TT from J2000.0.
#pragma once

namespace talvenor {

double Learth(double t);  // longitude, degrees, >= 0, not reduced below 360
double Bearth(double t);  // latitude, signed degrees
double Rearth(double t);  // radius vector, astronomical units

}  // namespace talvenor
