// Delta-T (TT - UT1, seconds) for a whole year: the built-in model, and the
// Delta-T file talvenor0x0.txt, which the navigator may edit.
#pragma once

#include <optional>

namespace talvenor {

class Console;

inline constexpr const char* deltaTFileName = "talvenor0x0.txt";

// The built-in model: a table of 76 years from -700 to 2500, a parabola up to
// 3500. Outside -700 ... 3500 it prints two lines on `con` (when given) and
// gives 0.
//
// Sources: the table follows Stephenson, Morrison and Hohenkerk (Proc. R.
// Soc. A 472, 20160404, 2016) for the past and HM Nautical Almanac Office's
// long-term values (2021) up to 2500, interpolated by the parabola through
// the three rows around the year; from 2500 the parabola
// -117.4 + 0.004 u + 0.0031 u^2 s (u = year - 1900) meets the table's 1001 s
// at 2500. Delta-T cannot be predicted: the values become estimates away
// from the present, uncertain by tens of seconds by 2100 and by many minutes
// two thousand years away.
double deltatime(int year, Console* con = nullptr);

// The quadratic through three points, evaluated at x.
double quadipola(double x1, double y1, double x2, double y2, double x3, double y3, double x);
// The same over elements 1, 2 and 3 of the two arrays.
double quadipolb(const double xs[], const double ys[], double x);

// Delta-T interpolated in the Delta-T file for 2020 <= year <= its last year,
// or nothing where the file gives no value and for every year above 3000.
// Creates the file from the model when it is missing, and writes it anew,
// with a message, when it holds nothing but white space; a file with any
// other text is never written. Every record is read up to the first of the
// year 3000 or more; values are held to the limits of the earth-conditions
// editor, and from the first line that is not a whole record (a year and a
// value, each a field read whole) on the file gives no value. A file whose
// years are out of order, or that is longer than the program reads
// (maxFileSize), draws a message and a wait for ENTER; a file that can
// neither be read nor created draws a message.
std::optional<double> deltaTFromFile(Console& con, int year);
// The same with 0 where the file gives no value.
double delta0x(Console& con, int year);

}  // namespace talvenor
