// The heliocentric ecliptic coordinates of Jupiter, referred to the mean ecliptic
// and equinox of date, from its complete VSOP87D series; t in Julian
// millennia of TT from J2000.0.
#pragma once

namespace talvenor {

double Ljupiter(double t);  // longitude, degrees in [0, 360] (360 only at the rounding edge)
double Bjupiter(double t);  // latitude, signed degrees
double Rjupiter(double t);  // radius vector, astronomical units

}  // namespace talvenor
