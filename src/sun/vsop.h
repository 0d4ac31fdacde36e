// The heliocentric VSOP87D series: the term functions and the one evaluation
// rule that every body's series (Earth, Venus, Mars, Jupiter, Saturn) uses.
// A series of one coordinate is a list of power blocks; block k holds the
// terms A*cos(B + C*t) that are multiplied by t^k, in the published order.
#pragma once

namespace talvenor {

// One periodic term: amplitude A (radians or au), phase B (radians),
// frequency C (radians per Julian millennium). A term with C = 0 stands for
// +A (B = 0) or -A (B = pi).
struct VsopTerm {
  double a, b, c;
};

struct VsopBlock {
  const VsopTerm* terms;
  int count;
};

// The blocks of one coordinate, block k for the power t^k.
struct VsopSeries {
  const VsopBlock* blocks;
  int count;
};

// Longitude, latitude and radius vector of one body.
struct VsopBody {
  VsopSeries l, b, r;
};

// Adds 2pi (formed as pi + pi) to a negative angle until it is no longer
// negative, each addition rounded; 0 and above, and NaN, come back unchanged.
// An angle so negative that adding 2pi no longer changes it is reduced by
// whole turns exactly instead; minus infinity gives NaN. The result is bit for bit that of the
// additions one by one, but they are counted a binade at a time, so that the time stays small
// however negative the angle.
double norm2pi(double x);

// The cosine of norm2pi(x).
double cost(double x);

// The power sum of one coordinate at t (Julian millennia of TT from J2000.0):
// each block summed term by term in order, then X1*t + X0 + X2*t^2 + ...
// added from the left. The coordinate's final step is the caller's.
double vsopSum(const VsopSeries& series, double t);

}  // namespace talvenor
