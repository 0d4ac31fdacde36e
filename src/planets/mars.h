// The heliocentric ecliptic coordinates of Mars, referred to the mean ecliptic
// and equinox of date, from its complete VSOP87D series; t in Julian
// millennia of TT from J2000.0.
#pragma once

namespace talvenor {

double Lmars(double t);  // longitude, degrees in [0, 360] (360 only at the rounding edge)
double Bmars(double t);  // latitude, signed degrees
double Rmars(double t);  // radius vector, astronomical units

}  // namespace talvenor
