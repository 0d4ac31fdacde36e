#include "moon/lea406.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/angles.h"
#include "core/constants.h"
#include "core/numscan.h"
#include "moon/lea406tab.h"

namespace talvenor {

namespace {

constexpr double twoPi = pi + pi;
constexpr double piBack = pi13;  // the way back to degrees

// The fundamental arguments as polynomials of the fourth degree in T, Julian
// centuries of TT from J2000.0: c0 in degrees, c1 to c4 in arc seconds per
// century to the power. Rows 0 to 13 pair with the multipliers of a term;
// row 14, the mean longitude of the Moon W1, starts the longitude sum.
constexpr double leaarg15[15][5] = {
    {252.25090552, 538101628.688982, -0.0192789, 0.00000639, 0},          // Me
    {181.97980085, 210664136.433548, 0.0059381, -0.00000627, 0},          // Ve
    {100.46645683, 129597742.283429, -0.0204411, -0.00000523, 0},         // EMB
    {355.43299958, 68905077.493988, 0.0094264, -0.00001043, 0},           // Ma
    {34.35151874, 10925660.377991, -0.3060378, 0.00005706, 0.000004667},  // Ju
    {50.0774443, 4399609.855732, 0.7561614, -0.00016618, -0.000011484},   // Sa
    {314.05500511, 1542481.193933, -0.0175083, 0.00002156, 0},            // Ur
    {304.34866548, 786550.320744, 0.0021103, -0.00000895, 0},             // Ne
    {125.04455501, -6967919.3631, 6.3602, 0.007625, -0.00003586},         // Omega
    {297.85019547, 1602961601.209, -6.3706, 0.006593, -0.00003169},       // D
    {357.52910918, 129596581.0481, -0.5532, 0.000136, -0.00001149},       // l'
    {134.96340251, 1717915923.2178, 31.8792, 0.051635, -0.0002447},       // l
    {93.27209062, 1739527262.8478, -12.7512, -0.001037, 0.00000417},      // F
    {0, 5028.82, 1.112022, 0.0000773, -0.00002353},                       // p
    {218.31664563, 1732564372.3047, -5.279, 0.006665, -0.00005522},       // W1
};
constexpr int argumentRows = 14;
constexpr int meanLongitudeRow = 14;

// The three blocks in the order of summation: distance R (cosine terms, km),
// longitude V and latitude U (sine terms, arc seconds). Term j of a block is
// table line first + j - 1.
struct LeaBlock {
  int first;
  int size;
};
constexpr LeaBlock blockR{1, 1029};
constexpr LeaBlock blockV{1030, 1753};
constexpr LeaBlock blockU{2783, 1089};
constexpr int termCount = blockR.size + blockV.size + blockU.size;

// One term ready for evaluation: the coefficients of its argument polynomial
// in radians per power of T, its amplitudes and its phases in radians.
struct LeaTerm {
  double a[5];
  double amp[3];
  double phase[3];
};

// Reads one term line (" %d" fifteen times, then " %lf" six times) and forms
// the term's argument polynomial.
LeaTerm parseTerm(const char* slot) {
  const std::string_view text(slot, strnlen(slot, lea406Slot));
  int number = 0;
  int kl = 0, kl1 = 0, kF = 0, kD = 0, kOm = 0;
  int kMe = 0, kVe = 0, kEMB = 0, kMa = 0, kJu = 0, kSa = 0, kUr = 0, kNe = 0, kp = 0;
  double A0 = 0, A1 = 0, A2 = 0, phi0 = 0, phi1 = 0, phi2 = 0;
  FieldScanner(text).scanAll(number, kl, kl1, kF, kD, kOm, kMe, kVe, kEMB, kMa, kJu, kSa, kUr, kNe,
                             kp, A0, A1, A2, phi0, phi1, phi2);

  // The multipliers in the order of the rows of leaarg15.
  const int m[argumentRows] = {kMe, kVe, kEMB, kMa, kJu, kSa, kUr, kNe, kOm, kD, kl1, kl, kF, kp};

  LeaTerm term{};
  for (int n = 0; n < 5; ++n) {
    double sum = m[0] * leaarg15[0][n];
    for (int k = 1; k < argumentRows; ++k) sum = sum + m[k] * leaarg15[k][n];
    term.a[n] = sum * (n == 0 ? radiansPerDegree : radiansPerArcsecond);
  }
  term.amp[0] = A0;
  term.amp[1] = A1;
  term.amp[2] = A2;
  term.phase[0] = phi0 * radiansPerDegree;
  term.phase[1] = phi1 * radiansPerDegree;
  term.phase[2] = phi2 * radiansPerDegree;
  return term;
}

// The table parsed once: the parsed terms depend on nothing but the table,
// so every call evaluates exactly the numbers a fresh parse would give.
struct ParsedTable {
  ParsedTable() {
    int i = 0;
    for (const LeaBlock& block : {blockR, blockV, blockU})
      for (int j = 1; j <= block.size; ++j) terms[i++] = parseTerm(lea406tab[block.first + j - 1]);
  }
  LeaTerm terms[termCount];
};

const LeaTerm* parsedTerms() {
  static const ParsedTable table;
  return table.terms;
}

// Sums one block term by term, in table order, onto `sum`: each term adds
// A0 f(phi0 + theta), and A1 t f(phi1 + theta) and A2 t^2 f(phi2 + theta)
// when those amplitudes are not 0; f is the cosine or the sine.
template <bool Cosine>
double sumBlock(const LeaTerm* terms, int size, double sum, double T, double t) {
  const auto f = [](double x) { return Cosine ? std::cos(x) : std::sin(x); };
  for (int j = 0; j < size; ++j) {
    const LeaTerm& term = terms[j];
    const double theta =
        (((term.a[4] * T + term.a[3]) * T + term.a[2]) * T + term.a[1]) * T + term.a[0];
    sum = sum + term.amp[0] * f(term.phase[0] + theta);
    if (term.amp[1] > 0) sum = sum + (term.amp[1] * t) * f(term.phase[1] + theta);
    if (term.amp[2] > 0) sum = sum + ((term.amp[2] * t) * t) * f(term.phase[2] + theta);
  }
  return sum;
}

}  // namespace

double lea406corr(double JDE) {
  double corr = (JDE - 2720304.5) * (40.0 / 86400) / (2999498.5 - 2720304.5);
  if (JDE < 2720304.5) corr = 0;
  if (JDE > 2999498.5) corr = 40.0 / 86400;
  if (JDE < 2195773.5) corr = (JDE - 2195773.5) * (-28.0 / 86400) / (1903773.5 - 2195773.5);
  return corr;
}

double dmodx(double a, double b) {
  b = std::fabs(b);
  const double s = a < 0 ? -1.0 : 1.0;
  const double size = std::fabs(a);
  double r = (size - std::floor(size / b) * b) * s;
  if (r < 0) r = r + b;
  return r;
}

void LEA406(Console& con, double JDE, double* lon, double* lat, double* dist) {
  const double JDEc = JDE + lea406corr(JDE);
  if (JDEc < 625673.5 || JDEc > 2816787.5) {
    con.print(
        " the input epoch is outside the time interval\n where the LEA406b series are precise.\n");
    con.printf(" range 625674..2816787, JDE=%.1f\n", JDEc);
  }

  const double T = julianCenturies(JDEc);
  const double t = T / 10;

  const double* w = leaarg15[meanLongitudeRow];
  const double meanLongitude = (((w[4] * T + w[3]) * T + w[2]) * T + w[1]) * T + 3600 * w[0];

  const LeaTerm* terms = parsedTerms();
  const double R = sumBlock<true>(terms, blockR.size, 0.0, T, t);
  terms += blockR.size;
  const double V = sumBlock<false>(terms, blockV.size, meanLongitude, T, t);
  terms += blockV.size;
  const double U = sumBlock<false>(terms, blockU.size, 0.0, T, t);

  *lon = norm360(180 * dmodx(V * radiansPerArcsecond, twoPi) / piBack);
  *lat = 180 * dmodx(U * radiansPerArcsecond, twoPi) / piBack;
  *dist = R;
}

}  // namespace talvenor
