// The LEA-406b lunar series: the geometric geocentric place of the Moon,
// referred to the mean ecliptic and equinox of date, from the built-in table
// lea406tab. The series is precise from 3000 BC to AD 3000; outside that span
// a warning goes to the console on every call and the series is evaluated
// all the same.
//
// Source: S. M. Kudryavtsev, Long-term harmonic development of lunar
// ephemeris, A&A 471, 1069 (2007), the simplified series LEA-406b (catalogue
// J/A+A/471/1069 of the CDS, data/lea406/), fitted to the numerical ephemeris
// LE-405/406 over 3000 BC to AD 3000, where it stays within 0.42" of it in
// longitude and 0.33" in latitude; the fundamental arguments of Simon et al.
// (A&A 282, 663, 1994) as the paper gives them.
#pragma once

#include "core/console.h"

namespace talvenor {

// The Moon at the Julian Ephemeris Day JDE: ecliptic longitude in degrees
// [0, 360), ecliptic latitude in degrees [0, 360) (a southern latitude b
// comes back as 360 + b), distance of the centres in kilometres.
void LEA406(Console& con, double JDE, double* lon, double* lat, double* dist);

// The remainder of a modulo |b|, in [0, |b|).
double dmodx(double a, double b);

// The correction in days that LEA406 adds to JDE before everything else: 0
// from 1299 September 14 to 2735 November 4, a ramp up to +40 s at 3500
// April 1 and +40 s after it, and -28 s per 292,000 days before 1299.
double lea406corr(double JDE);

}  // namespace talvenor
