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
double deltatime(int year, Console* con = nullptr);

// The quadratic through three points, evaluated at x.
double quadipola(double x1, double y1, double x2, double y2, double x3, double y3, double x);
// The same over elements 1, 2 and 3 of the two arrays.
double quadipolb(const double xs[], const double ys[], double x);

// Delta-T interpolated in the Delta-T file for 2020 <= year <= its last year,
// or nothing where the file gives no value and for every year above 3000.
// Creates the file from the model when it is missing. Every record is read
// up to the first of the year 3000 or more; values are held to the limits of
// the earth-conditions editor, and from the first record that is not two
// numbers on the file gives no value. A file whose years are out of order
// draws a message and a wait for ENTER; a file that can neither be read nor
// created draws a message.
std::optional<double> deltaTFromFile(Console& con, int year);
// The same with 0 where the file gives no value.
double delta0x(Console& con, int year);

}  // namespace talvenor
