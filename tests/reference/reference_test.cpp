// The program's apparent places against reference places computed with the
// Swiss Ephemeris (DE431), its Hipparcos-based star file and ERFA by
// tools/reference_places.cpp, read from places.csv. README.md beside this
// file tells where the reference comes from and why the budgets are what
// they are.
//
// Each row is compared in declination and in hour angle times cos(dec), in
// arc seconds, against a budget of its own: the accuracy claimed for the
// program's theory of that body in 1800-2200, widened outside that span and
// where the reference itself is the analytical fallback. A star's place is
// first moved by the measured difference of our FK5 catalogue and the
// Hipparcos data at the date, so that what is left measures the reduction,
// and any later change of our catalogue shows in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "moon/moon.h"
#include "planets/planet.h"
#include "stars/catalog.h"
#include "stars/star.h"
#include "sun/sun.h"
#include "testsupport.h"

namespace talvenor {
namespace {

constexpr double pi = 3.141592653589793;

const char* const header =
    "kind,number,year,month,day,hour,minute,second,deltat_s,dec_deg,gha_deg,range,source,"
    "cat_east_arcsec,cat_north_arcsec";

struct Row {
  std::string kind;
  int number = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  double deltaT = 0;    // TT - UT1, seconds
  double dec = 0;       // reference declination, degrees
  double gha = 0;       // reference Greenwich hour angle, degrees
  bool inside = false;  // 1800-2200
  std::string source;   // DE431, Moshier or Hipparcos
  double catEast = 0;   // stars: our catalogue minus the reference's, arc seconds
  double catNorth = 0;
  std::string text;  // the line, for the messages
};

// The fixture's rows; an unreadable or empty fixture gives an error message.
struct Fixture {
  std::vector<Row> rows;
  std::string error;
};

Row parseRow(const std::string& line) {
  std::vector<std::string> f;
  std::stringstream ss(line);
  std::string item;
  while (std::getline(ss, item, ',')) f.push_back(item);
  if (f.size() != 15) throw std::runtime_error("expected 15 fields");
  Row r;
  r.kind = f[0];
  if (r.kind != "sun" && r.kind != "moon" && r.kind != "planet" && r.kind != "star") {
    throw std::runtime_error("unknown kind of body");
  }
  r.number = std::stoi(f[1]);
  r.year = std::stoi(f[2]);
  r.month = std::stoi(f[3]);
  r.day = std::stoi(f[4]);
  r.hour = std::stoi(f[5]);
  r.minute = std::stoi(f[6]);
  r.second = std::stoi(f[7]);
  r.deltaT = std::stod(f[8]);
  r.dec = std::stod(f[9]);
  r.gha = std::stod(f[10]);
  if (f[11] != "in" && f[11] != "out") throw std::runtime_error("range is neither in nor out");
  r.inside = f[11] == "in";
  if (r.inside != (r.year >= 1800 && r.year <= 2200)) throw std::runtime_error("wrong range");
  r.source = f[12];
  if (r.source != "DE431" && r.source != "Moshier" && r.source != "Hipparcos") {
    throw std::runtime_error("unknown source");
  }
  r.catEast = std::stod(f[13]);
  r.catNorth = std::stod(f[14]);
  r.text = line;
  return r;
}

Fixture readFixture() {
  Fixture fx;
  std::ifstream in(TALVENOR_REFERENCE_PLACES);
  if (!in) {
    fx.error = std::string("cannot read the fixture ") + TALVENOR_REFERENCE_PLACES;
    return fx;
  }
  std::string line;
  bool sawHeader = false;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    if (!sawHeader) {
      if (line != header) {
        fx.error = "unexpected column header: " + line;
        return fx;
      }
      sawHeader = true;
      continue;
    }
    try {
      fx.rows.push_back(parseRow(line));
    } catch (const std::exception& e) {
      fx.error = "line " + std::to_string(lineNumber) + ": " + e.what() + ": " + line;
      return fx;
    }
  }
  if (!sawHeader) fx.error = "no column header in the fixture";
  return fx;
}

const Fixture& fixture() {
  static const Fixture fx = readFixture();
  return fx;
}

// The place the program computes for a row: declination and GHA, degrees.
struct Computed {
  double dec, gha;
};

// The budget of a row, arc seconds: what the program's theory or reduction
// may be off by; and, for a star, the offset expected from the difference of
// our catalogue and the reference's, in declination and in hour angle times
// cos(dec) (a place further east has a smaller hour angle).
struct Budget {
  double theory;
  double offsetDec = 0, offsetHa = 0;
};

// A theory's claim for 1800-2200, widened outside as the time from J2000.0:
// the errors that grow there come from secular terms (precession rates, mean
// motions), which grow in proportion to the time.
double widening(const Row& r) { return std::max(1.0, std::fabs(r.year - 2000.0) / 200.0); }

// Julian centuries from J2000.0, near enough for a budget.
double centuries(const Row& r) { return (r.year - 2000.0) / 100.0; }

// One kind of body: how the program computes it, the budget of a row, and
// how many rows each body number must have in 1800-2200 and outside.
struct Kind {
  const char* name;
  std::vector<int> numbers;
  int minimumInside, minimumOutside;
  std::function<Computed(const Row&)> compute;
  std::function<Budget(const Row&)> budget;
};

// The largest differences of one span (beyond the catalogue offset, for a
// star), and the largest share of the budget used.
struct Worst {
  double dec = 0, ha = 0, used = 0;
  std::string decRow, haRow;
  int rows = 0;
};

std::string describe(const Worst& w) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%d rows, worst dec %.3f\", worst ha*cos(dec) %.3f\", %.0f%% of the budget", w.rows,
                w.dec, w.ha, 100 * w.used);
  return text;
}

// Compares every row of the kind and reports the worst differences inside
// and outside 1800-2200, whether the test passes or not.
void checkKind(const Kind& kind) {
  const Fixture& fx = fixture();
  ASSERT_TRUE(fx.error.empty()) << fx.error;
  ASSERT_FALSE(fx.rows.empty()) << "the fixture has no rows";

  std::map<int, int> inside, outside;
  Worst worst[2];  // [0] inside 1800-2200, [1] outside
  for (const Row& r : fx.rows) {
    if (r.kind != kind.name) continue;
    ASSERT_NE(std::find(kind.numbers.begin(), kind.numbers.end(), r.number), kind.numbers.end())
        << "unknown body number: " << r.text;
    ++(r.inside ? inside : outside)[r.number];

    const Computed c = kind.compute(r);
    const Budget b = kind.budget(r);
    const double dDec = (c.dec - r.dec) * 3600.0 - b.offsetDec;
    const double dHa =
        std::remainder(c.gha - r.gha, 360.0) * 3600.0 * std::cos(r.dec * pi / 180.0) - b.offsetHa;
    EXPECT_LE(std::fabs(dDec), b.theory) << "declination: " << r.text;
    EXPECT_LE(std::fabs(dHa), b.theory) << "hour angle: " << r.text;

    Worst& w = worst[r.inside ? 0 : 1];
    ++w.rows;
    if (std::fabs(dDec) > w.dec) w.dec = std::fabs(dDec), w.decRow = r.text;
    if (std::fabs(dHa) > w.ha) w.ha = std::fabs(dHa), w.haRow = r.text;
    w.used = std::max({w.used, std::fabs(dDec) / b.theory, std::fabs(dHa) / b.theory});
  }
  for (int n : kind.numbers) {
    EXPECT_GE(inside[n], kind.minimumInside) << kind.name << " " << n << ": rows in 1800-2200";
    EXPECT_GE(outside[n], kind.minimumOutside) << kind.name << " " << n << ": rows outside";
  }

  const char* spans[2] = {"1800-2200", "outside"};
  for (int i = 0; i < 2; ++i) {
    std::cout << "[ reference ] " << kind.name << ", " << spans[i] << ": " << describe(worst[i])
              << "\n                dec at " << worst[i].decRow << "\n                ha  at "
              << worst[i].haRow << std::endl;
  }
  ::testing::Test::RecordProperty("worst_dec_arcsec_1800_2200", std::to_string(worst[0].dec));
  ::testing::Test::RecordProperty("worst_ha_arcsec_1800_2200", std::to_string(worst[0].ha));
  ::testing::Test::RecordProperty("worst_dec_arcsec_outside", std::to_string(worst[1].dec));
  ::testing::Test::RecordProperty("worst_ha_arcsec_outside", std::to_string(worst[1].ha));
}

// The analytical fallback of the reference: below 1" from its numerical
// ephemeris for the Sun and planets, a few seconds of arc for the Moon.
constexpr double fallbackPlanets = 1.0;
constexpr double fallbackMoon = 3.0;
// The fallback's Moon has the tidal acceleration of DE404 (-25.580"/cy^2),
// the program's lunar series that of LE-406 (-25.826"/cy^2): the longitudes
// drift apart by half the difference times T^2.
constexpr double tidalMismatch = 0.5 * (25.826 - 25.580);

Computed sun(const Row& r) {
  double dec, gha, gast, ra, hp, sd, jde;
  suneph(r.deltaT, r.year, r.month, r.day, r.hour, r.minute, r.second, &dec, &gha, &gast, &ra, &hp,
         &sd, &jde);
  return {dec, gha};
}

Computed moon(const Row& r) {
  testing::ScriptedConsole console("");
  double dec, gha, gast, ra, hp, sd;
  mooneph(console.con, r.deltaT, r.year, r.month, r.day, r.hour, r.minute, r.second, &dec, &gha,
          &gast, &ra, &hp, &sd);
  return {dec, gha};
}

Computed planet(const Row& r) {
  double dec, gha, gast, ra, hp;
  planeteph(r.number, r.deltaT, r.year, r.month, r.day, r.hour, r.minute, r.second, &dec, &gha,
            &gast, &ra, &hp);
  return {dec, gha};
}

Computed star(const Row& r) {
  double dec, gha, gast, ra, sha;
  EXPECT_EQ(starseph(r.number, r.deltaT, r.year, r.month, r.day, r.hour, r.minute, r.second, &dec,
                     &gha, &gast, &ra, &sha),
            r.number);
  return {dec, gha};
}

// VSOP87 for the Earth and the four planets: about 1" in 1800-2200.
Budget vsop87Budget(const Row& r) {
  return {1.0 * widening(r) + (r.source == "Moshier" ? fallbackPlanets : 0.0)};
}

// LEA-406b: about 2" in 1800-2200.
Budget moonBudget(const Row& r) {
  const double T = centuries(r);
  return {2.0 * widening(r) + (r.source == "Moshier" ? fallbackMoon + tidalMismatch * T * T : 0.0)};
}

// The star reduction: about 1" in 1800-2200, once the place is moved by what
// the two catalogues differ by at the date.
Budget starBudget(const Row& r) { return {1.0 * widening(r), r.catNorth, -r.catEast}; }

std::vector<int> allStars() {
  std::vector<int> stars;
  for (int n = 0; n < starCount; ++n) stars.push_back(n);
  return stars;
}

TEST(ReferencePlaces, Sun) {
  checkKind({.name = "sun",
             .numbers = {0},
             .minimumInside = 8,
             .minimumOutside = 3,
             .compute = sun,
             .budget = vsop87Budget});
}

TEST(ReferencePlaces, Moon) {
  checkKind({.name = "moon",
             .numbers = {0},
             .minimumInside = 8,
             .minimumOutside = 3,
             .compute = moon,
             .budget = moonBudget});
}

TEST(ReferencePlaces, Planets) {
  checkKind({.name = "planet",
             .numbers = {4, 5, 6, 7},
             .minimumInside = 8,
             .minimumOutside = 3,
             .compute = planet,
             .budget = vsop87Budget});
}

TEST(ReferencePlaces, Stars) {
  checkKind({.name = "star",
             .numbers = allStars(),
             .minimumInside = 8,
             .minimumOutside = 3,
             .compute = star,
             .budget = starBudget});
}

}  // namespace
}  // namespace talvenor
