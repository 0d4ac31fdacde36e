// The authors' check values of VSOP87D as a table-driven test: each row
// holds a Julian Ephemeris Day and the heliocentric l, b (radians) and
// r (au) printed for it; a body's three series functions (degrees, degrees,
// au, t in Julian millennia) must meet every row to within one unit of the
// printed last digit. The series of other bodies are checked the same way:
//   const CheckRow rows[] = {{2451545.0, 3.1870221833, 0.0569782849, 0.7202129253}, ...};
//   expectCheckRows({Lvenus, Bvenus, Rvenus}, rows);
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "core/constants.h"
#include "sun/vsop.h"

namespace talvenor::testing {

struct CheckRow {
  double jde, l, b, r;
};

struct BodyFunctions {
  double (*l)(double);
  double (*b)(double);
  double (*r)(double);
};

template <std::size_t N>
void expectCheckRows(const BodyFunctions& body, const CheckRow (&rows)[N]) {
  constexpr double twoPi = 6.283185307179586;
  for (const CheckRow& row : rows) {
    SCOPED_TRACE("JD " + std::to_string(row.jde));
    const double t = (row.jde - 2451545.0) / 365250.0;
    // The longitude as an angle: a value a whole turn away is the same place.
    // The check values are printed to 1e-10 and the series of printed
    // coefficients meets them to within one unit of that last digit.
    const double dl = std::remainder(body.l(t) / degreesPerRadian - row.l, twoPi);
    EXPECT_NEAR(dl, 0.0, 1e-10);
    EXPECT_NEAR(body.b(t) / degreesPerRadian, row.b, 1e-10);
    EXPECT_NEAR(body.r(t), row.r, 1e-10);
  }
}

}  // namespace talvenor::testing
