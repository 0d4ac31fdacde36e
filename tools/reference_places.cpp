// Writes tests/reference/places.csv: apparent geocentric places of the Sun,
// the Moon, Venus, Mars, Jupiter, Saturn and the 58 navigational stars from
// the Swiss Ephemeris (DE431 files), the Swiss Ephemeris star file and ERFA,
// for comparison with the program's own reductions. It is compiled and run by
// tools/reference_places.sh; the build of the program never runs it.
//
//   reference_places EPHE_DIR CATALOG_CPP OUTPUT_CSV
//
// EPHE_DIR holds sepl_18.se1, semo_18.se1 and sefstars.txt. CATALOG_CPP is
// src/stars/catalog.cpp: it is read only to check the mapping of our stars
// to sefstars.txt and to measure how far our FK5 data lie from the
// Hipparcos-based data of sefstars.txt; the reference places themselves come
// from sefstars.txt alone.
//
// The model is the one the program uses, so that a difference measures the
// program's series and formulas and nothing else:
//  - true equator and equinox of date from IAU 1976 precession and IAU 1980
//    nutation (eraPnm80), GAST = eraGmst82(UT1) + eraEqeq94(TT);
//  - the frame of J2000.0 is that of FK5, to which the program's catalogue
//    and its FK5 correction of VSOP87 refer: every ICRS direction is turned
//    by the inverse of the fixed FK5-to-Hipparcos rotation of eraFk5hip
//    (orientation only, without the FK5 spin) before precession and nutation;
//  - Sun and planets: geocentric, light time and annual aberration, no light
//    deflection; Moon: geocentric, geometric;
//  - stars: space motion from J2000.0 (eraPmsafe), annual parallax (eraPmpx)
//    and annual aberration (eraAb) with the Earth's barycentric position and
//    velocity from eraEpv00, no light deflection.
// Every failure stops the program with a message and exit status 1.

#include <erfa.h>
#include <erfaextra.h>
#include <erfam.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  std::fputs("reference_places: ", stderr);
  std::vfprintf(stderr, fmt, args);
  std::fputc('\n', stderr);
  va_end(args);
  std::exit(1);
}

std::string format(const char* fmt, ...) {
  char buffer[1024];
  std::va_list args;
  va_start(args, fmt);
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  return buffer;
}

constexpr double rad2deg = 180.0 / ERFA_DPI;

// ---------------------------------------------------------------------------
// Epochs

struct Instant {
  int year, month, day, hour, minute, second;
};

// Years inside 1800-2200 and outside it. 2300 is still inside the span of the
// ephemeris files (1800-2400); for the others the library falls back to its
// analytical ephemeris. The fallback's Moon carries the tidal acceleration of
// DE404, so its longitude parts from DE431's as the square of the time: the
// outside years stay within about a thousand years of the files.
constexpr int insideYears[] = {1803, 1846, 1889, 1931, 1972, 2009, 2048, 2093, 2141, 2196};
constexpr int outsideYears[] = {1000, 1600, 2300, 2500, 2900};

std::vector<int> allYears() {
  std::vector<int> years(std::begin(insideYears), std::end(insideYears));
  years.insert(years.end(), std::begin(outsideYears), std::end(outsideYears));
  return years;
}

// The date and time of epoch j of body key k: months, days and times differ
// from row to row, so that the annual terms (aberration, parallax, the Sun's
// place) and the Earth's rotation are seen at many phases.
Instant instantFor(int year, int j, int k) {
  Instant t;
  t.year = year;
  t.month = 1 + (3 * j + 5 * k) % 12;
  t.day = 1 + (7 * j + 11 * k) % 28;
  t.hour = (5 * j + 7 * k + 3) % 24;
  t.minute = (13 * j + 17 * k + 7) % 60;
  t.second = (19 * j + 23 * k + 11) % 60;
  return t;
}

bool inside(const Instant& t) { return t.year >= 1800 && t.year <= 2200; }

// ---------------------------------------------------------------------------
// Time

struct Times {
  double jd0;      // Julian Day of 0h UT1 of the date (ends in .5)
  double dayFrac;  // fraction of the day
  double deltaT;   // TT - UT1, seconds
  double ttFrac() const { return dayFrac + deltaT / 86400.0; }
};

// Dates up to 1582 October 4 are in the Julian calendar, from 1582 October
// 15 on in the Gregorian, as the program reads them.
bool gregorian(const Instant& t) {
  if (t.year != 1582) return t.year > 1582;
  if (t.month != 10) return t.month > 10;
  return t.day >= 15;
}

Times timesFor(const Instant& t) {
  Times out;
  out.jd0 = swe_julday(t.year, t.month, t.day, 0.0, gregorian(t) ? SE_GREG_CAL : SE_JUL_CAL);
  out.dayFrac = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
  char serr[AS_MAXCH] = "";
  const double dt = swe_deltat_ex(out.jd0 + out.dayFrac, SEFLG_SWIEPH, serr) * 86400.0;
  if (!std::isfinite(dt) || std::fabs(dt) > 1e5) fail("swe_deltat_ex for %d: %s", t.year, serr);
  // Rounded to the millisecond; the rounded value is the one used here and
  // written to the fixture, so that both sides use exactly the same.
  out.deltaT = std::round(dt * 1000.0) / 1000.0;
  return out;
}

// ---------------------------------------------------------------------------
// Frames and the place of date

struct Place {
  double dec;  // degrees
  double gha;  // degrees [0, 360)
};

double r5h[3][3];  // FK5 to Hipparcos (ICRS), from eraFk5hip

// An ICRS direction to the true equator and equinox of date, and its
// Greenwich hour angle.
Place placeOfDate(double icrs[3], const Times& tm) {
  double fk5[3], ofDate[3], npb[3][3];
  eraTrxp(r5h, icrs, fk5);
  eraPnm80(tm.jd0, tm.ttFrac(), npb);
  eraRxp(npb, fk5, ofDate);
  double ra = 0, dec = 0;
  eraC2s(ofDate, &ra, &dec);
  const double gast = eraAnp(eraGmst82(tm.jd0, tm.dayFrac) + eraEqeq94(tm.jd0, tm.ttFrac()));
  Place p;
  p.dec = dec * rad2deg;
  p.gha = eraAnp(gast - ra) * rad2deg;
  if (p.gha >= 360.0) p.gha -= 360.0;
  return p;
}

void normalize(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(n > 0) || !std::isfinite(n)) fail("direction of length %g", n);
  for (int i = 0; i < 3; ++i) v[i] /= n;
}

double separationArcsec(double a[3], double b[3]) { return eraSepp(a, b) * ERFA_DR2AS; }

// ---------------------------------------------------------------------------
// Sun, Moon and planets from the Swiss Ephemeris

constexpr int32 frameFlags = SEFLG_J2000 | SEFLG_NONUT | SEFLG_EQUATORIAL | SEFLG_XYZ;
constexpr int32 ephemerisBits = SEFLG_JPLEPH | SEFLG_SWIEPH | SEFLG_MOSEPH;

std::set<std::string> filesUsed;
std::map<std::string, int> rowsBySource;

// The ephemeris that answered a call: DE431 from the files, or the
// analytical fallback.
std::string sourceOf(int32 returned) {
  if (returned & SEFLG_SWIEPH) {
    for (int ifno : {0, 1}) {  // planet file, moon file
      double start = 0, end = 0;
      int denum = 0;
      const char* path = swe_get_current_file_data(ifno, &start, &end, &denum);
      if (path == nullptr) fail("no ephemeris file reported in slot %d", ifno);
      if (denum != 431) fail("ephemeris file %s is based on DE%d, not DE431", path, denum);
      std::string name = path;
      name = name.substr(name.find_last_of('/') + 1);
      filesUsed.insert(format("%s (DE%d, JD %.1f-%.1f)", name.c_str(), denum, start, end));
    }
    return "DE431";
  }
  if (returned & SEFLG_MOSEPH) return "Moshier";
  fail("swe_calc returned neither SEFLG_SWIEPH nor SEFLG_MOSEPH (flags %d)", returned);
}

// One swe_calc call with every check: the error return, the flags that come
// back, the warnings.
int32 calc(double jdTT, int ipl, int32 requested, double xx[6], int year) {
  char serr[AS_MAXCH] = "";
  const int32 returned = swe_calc(jdTT, ipl, requested, xx, serr);
  if (returned < 0) fail("swe_calc body %d, year %d: %s", ipl, year, serr);
  if ((returned & ~ephemerisBits) != (requested & ~ephemerisBits)) {
    fail("swe_calc body %d, year %d: flags %d back for %d asked (%s)", ipl, year, returned,
         requested, serr);
  }
  const bool files = (returned & SEFLG_SWIEPH) != 0;
  if (files && serr[0] != '\0') fail("swe_calc body %d, year %d: %s", ipl, year, serr);
  if (!files && year >= 1800 && year < 2400) {
    fail("the ephemeris files do not answer for %d: %s", year, serr);
  }
  return returned;
}

struct BodyResult {
  Place place;
  std::string source;
};

BodyResult bodyPlace(int ipl, int32 modelFlags, const Times& tm, int year) {
  const double jdTT = tm.jd0 + tm.ttFrac();
  const int32 asked = SEFLG_SWIEPH | frameFlags | modelFlags;
  double icrs[6] = {0, 0, 0, 0, 0, 0};
  const int32 returned = calc(jdTT, ipl, asked | SEFLG_ICRS, icrs, year);
  // Without SEFLG_ICRS the library gives the dynamical mean equator and
  // equinox of J2000, i.e. the ICRS direction turned by the frame bias. That
  // shows which frame the ICRS call gave.
  double dynamical[6] = {0, 0, 0, 0, 0, 0};
  calc(jdTT, ipl, asked, dynamical, year);
  normalize(icrs);
  normalize(dynamical);
  double rb[3][3], rp[3][3], rbp[3][3], biased[3];
  eraBp00(ERFA_DJ00, 0.0, rb, rp, rbp);
  eraRxp(rb, icrs, biased);
  if (separationArcsec(biased, dynamical) > 1e-4) {
    fail("body %d, year %d: SEFLG_ICRS does not give the ICRS (%.5f\" off)", ipl, year,
         separationArcsec(biased, dynamical));
  }
  BodyResult r;
  r.source = sourceOf(returned);
  r.place = placeOfDate(icrs, tm);
  return r;
}

// ---------------------------------------------------------------------------
// Stars

// One of the program's 58 stars: its number and name in the program, and its
// designation and name in sefstars.txt, matched by hand through the Bayer
// letters. j2000Limit: how far (arc seconds) the two catalogues may lie apart
// at J2000.0 before the generator refuses them.
struct StarMap {
  int number;
  const char* ourName;
  const char* designation;  // second field of sefstars.txt
  const char* theirName;    // first field of the chosen sefstars.txt line
  double j2000Limit;
};

constexpr StarMap starMap[] = {
    {0, "Acamar", "th-1Eri", "Acamar", 1.0},             // theta-1 Eridani
    {1, "Achernar", "alEri", "Achernar", 1.0},           // alpha Eridani
    {2, "Acrux", "alCru", "Acrux", 1.0},                 // alpha Crucis
    {3, "Adhara", "epCMa", "Adara", 1.0},                // epsilon Canis Majoris
    {4, "Aldebaran", "alTau", "Aldebaran", 1.0},         // alpha Tauri
    {5, "Alioth", "epUMa", "Alioth", 1.0},               // epsilon Ursae Majoris
    {6, "Alkaid", "etUMa", "Alkaid", 1.0},               // eta Ursae Majoris
    {7, "Al Na'ir", "alGru", "Alnair", 1.0},             // alpha Gruis
    {8, "Alnilam", "epOri", "Alnilam", 1.0},             // epsilon Orionis
    {9, "Alphard", "alHya", "Alphard", 1.0},             // alpha Hydrae
    {10, "Alphecca", "alCrB", "Alphecca", 1.0},          // alpha Coronae Borealis
    {11, "Alpheratz", "alAnd", "Alpheratz", 1.0},        // alpha Andromedae
    {12, "Altair", "alAql", "Altair", 1.0},              // alpha Aquilae
    {13, "Ankaa", "alPhe", "Ankaa", 1.0},                // alpha Phoenicis
    {14, "Antares", "alSco", "Antares", 1.0},            // alpha Scorpii
    {15, "Arcturus", "alBoo", "Arcturus", 1.0},          // alpha Bootis
    {16, "Atria", "alTrA", "Atria", 1.0},                // alpha Trianguli Australis
    {17, "Avior", "epCar", "Avior", 1.0},                // epsilon Carinae
    {18, "Bellatrix", "gaOri", "Bellatrix", 1.0},        // gamma Orionis
    {19, "Betelgeuse", "alOri", "Betelgeuse", 1.0},      // alpha Orionis
    {20, "Canopus", "alCar", "Canopus", 1.0},            // alpha Carinae
    {21, "Capella", "alAur", "Capella", 1.0},            // alpha Aurigae
    {22, "Deneb", "alCyg", "Deneb", 1.0},                // alpha Cygni
    {23, "Denebola", "beLeo", "Denebola", 1.0},          // beta Leonis
    {24, "Diphda", "beCet", "Diphda", 1.0},              // beta Ceti
    {25, "Dubhe", "alUMa", "Dubhe", 1.0},                // alpha Ursae Majoris
    {26, "Elnath", "beTau", "Elnath", 1.0},              // beta Tauri
    {27, "Eltanin", "gaDra", "Eltanin", 1.0},            // gamma Draconis
    {28, "Enif", "epPeg", "Enif", 1.0},                  // epsilon Pegasi
    {29, "Fomalhaut", "alPsA", "Fomalhaut", 1.0},        // alpha Piscis Austrini
    {30, "Gacrux", "gaCru", "Gacrux", 1.0},              // gamma Crucis
    {31, "Gienah", "gaCrv", "Gienah", 1.0},              // gamma Corvi
    {32, "Hadar", "beCen", "Hadar", 1.0},                // beta Centauri
    {33, "Hamal", "alAri", "Hamal", 1.0},                // alpha Arietis
    {34, "Kaus Aust.", "epSgr", "Kaus Australis", 1.0},  // epsilon Sagittarii
    {35, "Kochab", "beUMi", "Kochab", 1.0},              // beta Ursae Minoris
    {36, "Markab", "alPeg", "Markab", 1.0},              // alpha Pegasi
    {37, "Menkar", "alCet", "Menkar", 1.0},              // alpha Ceti
    {38, "Menkent", "thCen", "Menkent", 1.0},            // theta Centauri
    {39, "Miaplacidus", "beCar", "Miaplacidus", 1.0},    // beta Carinae
    {40, "Mirfak", "alPer", "Mirfak", 1.0},              // alpha Persei
    {41, "Nunki", "siSgr", "Nunki", 1.0},                // sigma Sagittarii
    {42, "Peacock", "alPav", "Peacock", 1.0},            // alpha Pavonis
    {43, "POLARIS", "alUMi", "Polaris", 1.0},            // alpha Ursae Minoris
    {44, "Pollux", "beGem", "Pollux", 1.0},              // beta Geminorum
    {45, "Procyon", "alCMi", "Procyon", 1.0},            // alpha Canis Minoris
    {46, "Rasalhague", "alOph", "Rasalhague", 1.0},      // alpha Ophiuchi
    {47, "Regulus", "alLeo", "Regulus", 1.0},            // alpha Leonis
    {48, "Rigel", "beOri", "Rigel", 1.0},                // beta Orionis
    // alpha Centauri A and B, 4" to 22" apart in an 80-year orbit. The
    // sefstars.txt entry gives one place and motion for the pair; the FK5
    // entry refers to another point of the pair: 2.5" apart at J2000.0.
    {49, "Rigil Kent.", "alCen", "Rigil Kentaurus", 5.0},
    {50, "Sabik", "etOph", "Sabik", 1.0},                    // eta Ophiuchi
    {51, "Schedar", "alCas", "Schedar", 1.0},                // alpha Cassiopeiae
    {52, "Shaula", "laSco", "Shaula", 1.0},                  // lambda Scorpii
    {53, "Sirius", "alCMa", "Sirius", 1.0},                  // alpha Canis Majoris
    {54, "Spica", "alVir", "Spica", 1.0},                    // alpha Virginis
    {55, "Suhail", "laVel", "Alsuhail", 1.0},                // lambda Velorum
    {56, "Vega", "alLyr", "Vega", 1.0},                      // alpha Lyrae
    {57, "Zubenelgenubi", "al-2Lib", "Zubenelgenubi", 1.0},  // alpha-2 Librae
};
constexpr int starCount = 58;
static_assert(sizeof starMap / sizeof starMap[0] == starCount);

// The mapping check: a position farther than this from ours means a wrong
// star, arc seconds.
constexpr double mappingLimit = 60.0;
// The largest proper-motion difference (mas/yr) taken as one of the two
// catalogues' own: astrometric binaries differ by up to about 50 mas/yr
// between the long-term FK5 motion and the short-term Hipparcos one.
constexpr double properMotionLimit = 60.0;

// A star of sefstars.txt: ICRS, epoch J2000.0.
struct HipStar {
  std::string name, designation;
  double ra, dec;     // radians
  double pmRaCosDec;  // mas/yr, proper motion in right ascension times cos(dec)
  double pmDec;       // mas/yr
  double rv;          // km/s
  double parallax;    // mas
};

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

double number(const std::string& field, const std::string& line) {
  const std::string f = trim(field);
  char* end = nullptr;
  const double v = std::strtod(f.c_str(), &end);
  if (f.empty() || end == nullptr || *end != '\0')
    fail("bad number '%s' in: %s", f.c_str(), line.c_str());
  return v;
}

std::vector<HipStar> readSefstars(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read %s", path.c_str());
  std::vector<HipStar> stars;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, ',')) f.push_back(item);
    if (f.size() < 13 || trim(f[2]) != "ICRS") continue;
    HipStar s;
    s.name = trim(f[0]);
    s.designation = trim(f[1]);
    const double h = number(f[3], line), m = number(f[4], line), sec = number(f[5], line);
    const double sign = trim(f[6]).find('-') != std::string::npos ? -1.0 : 1.0;
    const double d = std::fabs(number(f[6], line)), dm = number(f[7], line),
                 ds = number(f[8], line);
    s.ra = (h + m / 60.0 + sec / 3600.0) * 15.0 / rad2deg;
    s.dec = sign * (d + dm / 60.0 + ds / 3600.0) / rad2deg;
    s.pmRaCosDec = number(f[9], line);
    s.pmDec = number(f[10], line);
    s.rv = number(f[11], line);
    s.parallax = number(f[12], line);
    stars.push_back(s);
  }
  return stars;
}

// The first line with the designation; every later line with the same
// designation must carry the same numbers.
HipStar findStar(const std::vector<HipStar>& stars, const StarMap& m) {
  const HipStar* first = nullptr;
  for (const HipStar& s : stars) {
    if (s.designation != m.designation) continue;
    if (first == nullptr) {
      first = &s;
      continue;
    }
    if (s.ra != first->ra || s.dec != first->dec || s.pmRaCosDec != first->pmRaCosDec ||
        s.pmDec != first->pmDec || s.parallax != first->parallax || s.rv != first->rv) {
      fail("sefstars.txt has two different entries for %s", m.designation);
    }
  }
  if (first == nullptr)
    fail("star %d %s: no sefstars.txt entry %s", m.number, m.ourName, m.designation);
  if (first->name != m.theirName) {
    fail("star %d %s: sefstars.txt names %s '%s', expected '%s'", m.number, m.ourName,
         m.designation, first->name.c_str(), m.theirName);
  }
  if (!(first->parallax > 0)) fail("star %d %s: no parallax in sefstars.txt", m.number, m.ourName);
  return *first;
}

// A row of our catalogue: FK5, equinox and epoch J2000.0.
struct Fk5Star {
  std::string name;
  double raHours = 0, decDeg = 0, pmRaSecPerCy = 0, pmDecArcsecPerCy = 0, parallax = 0;
  double rv = 0;  // km/s
};

// Reads the rows of `starcat` and the `radialVelocities` table from
// catalog.cpp.
std::vector<Fk5Star> readOurCatalogue(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read %s", path.c_str());
  std::vector<Fk5Star> rows;
  std::vector<std::pair<int, double>> velocities;
  std::string line;
  enum { none, velocityTable, starTable } where = none;
  while (std::getline(in, line)) {
    if (line.find("radialVelocities[] = {") != std::string::npos) {
      where = velocityTable;
      continue;
    }
    if (line.find("const char starcat[") != std::string::npos) {
      where = starTable;
      continue;
    }
    if (where == velocityTable) {
      if (trim(line) == "};") {
        where = none;
        continue;
      }
      int star = -1;
      double v = 0;
      if (std::sscanf(line.c_str(), " {%d, %lf}", &star, &v) != 2)
        fail("unreadable: %s", line.c_str());
      velocities.emplace_back(star, v);
    } else if (where == starTable) {
      if (trim(line) == ";") break;
      const auto q1 = line.find('"');
      const auto q2 = line.find('"', q1 + 1);
      const auto c = line.find("//");
      if (q1 == std::string::npos || q2 == std::string::npos || c == std::string::npos) {
        fail("unexpected catalogue line: %s", line.c_str());
      }
      std::stringstream fields(line.substr(q1 + 1, q2 - q1 - 1));
      Fk5Star s;
      if (!(fields >> s.raHours >> s.decDeg >> s.pmRaSecPerCy >> s.pmDecArcsecPerCy >>
            s.parallax)) {
        fail("unreadable catalogue row: %s", line.c_str());
      }
      std::stringstream comment(line.substr(c + 2));
      int index = -1;
      comment >> index;
      std::getline(comment, s.name);
      s.name = trim(s.name);
      if (index != static_cast<int>(rows.size())) fail("catalogue row %d out of order", index);
      rows.push_back(s);
    }
  }
  if (rows.size() < starCount) fail("only %zu catalogue rows in %s", rows.size(), path.c_str());
  if (velocities.empty()) fail("no radial velocities in %s", path.c_str());
  for (const auto& [star, v] : velocities) {
    if (star < 0 || star >= starCount) fail("radial velocity for star %d", star);
    rows[star].rv = v;
  }
  return rows;
}

// Space motion of a sefstars.txt star from J2000.0 to TT (jd0 + ttFrac):
// right ascension, declination (radians) and parallax (arc seconds).
void hipAt(const HipStar& s, double jd0, double ttFrac, double* ra, double* dec, double* px) {
  double pmr2, pmd2, rv2;
  const int status = eraPmsafe(s.ra, s.dec, s.pmRaCosDec * ERFA_DMAS2R / std::cos(s.dec),
                               s.pmDec * ERFA_DMAS2R, s.parallax / 1000.0, s.rv, ERFA_DJ00, 0.0,
                               jd0, ttFrac, ra, dec, &pmr2, &pmd2, px, &rv2);
  if (status != 0) fail("eraPmsafe status %d for %s", status, s.designation.c_str());
}

// Space motion of one of our stars by its own catalogue data; where our
// catalogue has no parallax, that of sefstars.txt gives the distance (with
// no radial velocity it only enters at second order).
void ourAt(const Fk5Star& our, const HipStar& s, double jd0, double ttFrac, double p[3]) {
  const double px = our.parallax > 0 ? our.parallax : s.parallax / 1000.0;
  double ra2, dec2, pmr2, pmd2, px2, rv2;
  const int status = eraPmsafe(our.raHours * 15.0 / rad2deg, our.decDeg / rad2deg,
                               our.pmRaSecPerCy * 15.0 / 100.0 * ERFA_DAS2R,
                               our.pmDecArcsecPerCy / 100.0 * ERFA_DAS2R, px, our.rv, ERFA_DJ00,
                               0.0, jd0, ttFrac, &ra2, &dec2, &pmr2, &pmd2, &px2, &rv2);
  if (status != 0) fail("eraPmsafe status %d for our %s", status, our.name.c_str());
  eraS2c(ra2, dec2, p);
}

// Apparent place of a star at an instant.
Place starPlace(const HipStar& s, const Times& tm) {
  double pvh[2][3], pvb[2][3];
  const int epvStatus = eraEpv00(tm.jd0, tm.ttFrac(), pvh, pvb);
  if (epvStatus != 0 && epvStatus != 1) fail("eraEpv00 status %d", epvStatus);
  double ra2, dec2, px2;
  hipAt(s, tm.jd0, tm.ttFrac(), &ra2, &dec2, &px2);
  // Annual parallax: the direction from the Earth's barycentric position.
  double coordinate[3];
  eraPmpx(ra2, dec2, 0.0, 0.0, px2, 0.0, 0.0, pvb[0], coordinate);
  // Annual aberration with the Earth's barycentric velocity.
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  const double v2 = eraPdp(v, v);
  const double sunDistance = std::sqrt(eraPdp(pvh[0], pvh[0]));
  double proper[3];
  eraAb(coordinate, v, sunDistance, std::sqrt(1.0 - v2), proper);
  return placeOfDate(proper, tm);
}

// The Earth's barycentric velocity of eraEpv00 against that of the Swiss
// Ephemeris: a check of the aberration far from 1900-2100, the span that
// eraEpv00 is fitted to. Returns the difference in units of c; *files tells
// whether the DE431 files or the analytical fallback answered.
double earthVelocityCheck(const Times& tm, int year, bool* files) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(tm.jd0, tm.ttFrac(), pvh, pvb);
  double xx[6];
  const int32 flags = SEFLG_SWIEPH | SEFLG_BARYCTR | SEFLG_SPEED | SEFLG_TRUEPOS | SEFLG_NOABERR |
                      SEFLG_NOGDEFL | SEFLG_ICRS | frameFlags;
  const int32 returned = calc(tm.jd0 + tm.ttFrac(), SE_EARTH, flags, xx, year);
  *files = (returned & SEFLG_SWIEPH) != 0;
  double d2 = 0;
  for (int i = 0; i < 3; ++i) {
    const double d = (pvb[1][i] - xx[3 + i]) * ERFA_AULT / ERFA_DAYSEC;
    d2 += d * d;
  }
  return std::sqrt(d2);
}

// Eastward and northward components (arc seconds) of the direction b seen
// from the direction a.
void offsetArcsec(double a[3], double b[3], double* east, double* north) {
  double ra = 0, dec = 0;
  eraC2s(a, &ra, &dec);
  double e[3] = {-std::sin(ra), std::cos(ra), 0.0};
  double n[3] = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = b[i] - a[i];
  *east = eraPdp(e, d) * ERFA_DR2AS;
  *north = eraPdp(n, d) * ERFA_DR2AS;
}

// Our catalogue's mean place minus that of sefstars.txt at TT (jd0 +
// ttFrac), each carried from J2000.0 by its own data, as directions in the
// FK5 frame: eastward and northward, arc seconds. With ofDate both are first
// turned to the mean equator and equinox of date, so that east and north are
// those of the place of date (near the pole the precession turns them by
// tens of degrees in two centuries).
void catalogueOffset(const HipStar& s, const Fk5Star& our, double jd0, double ttFrac, bool ofDate,
                     double* east, double* north) {
  double ra, dec, px, pHip[3], pHipFk5[3], pOur[3];
  hipAt(s, jd0, ttFrac, &ra, &dec, &px);
  eraS2c(ra, dec, pHip);
  eraTrxp(r5h, pHip, pHipFk5);
  ourAt(our, s, jd0, ttFrac, pOur);
  if (ofDate) {
    double npb[3][3], a[3], b[3];
    eraPnm80(jd0, ttFrac, npb);
    eraRxp(npb, pHipFk5, a);
    eraRxp(npb, pOur, b);
    offsetArcsec(a, b, east, north);
  } else {
    offsetArcsec(pHipFk5, pOur, east, north);
  }
}

// ---------------------------------------------------------------------------

struct Row {
  std::string kind;
  int number;
  Instant t;
  double deltaT;
  Place place;
  std::string source;
  double catalogueEast, catalogueNorth;  // stars only
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s EPHE_DIR CATALOG_CPP OUTPUT_CSV\n", argv[0]);
    return 2;
  }
  const std::string epheDir = argv[1];
  const std::string catalogPath = argv[2];
  const std::string outputPath = argv[3];

  swe_set_ephe_path(epheDir.c_str());
  char sweVersion[AS_MAXCH] = "";
  swe_version(sweVersion);
  double s5h[3];
  eraFk5hip(r5h, s5h);

  std::vector<Row> rows;
  const std::vector<int> years = allYears();

  // Sun, Moon and planets.
  struct Body {
    const char* kind;
    int number;   // the program's body number
    int ipl;      // Swiss Ephemeris body
    int32 model;  // light time, aberration, deflection
    int key;      // varies the dates
  };
  constexpr int32 apparent = SEFLG_NOGDEFL;
  constexpr int32 geometric = SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
  const Body bodies[] = {
      {"sun", 0, SE_SUN, apparent, 0},        {"moon", 0, SE_MOON, geometric, 1},
      {"planet", 4, SE_VENUS, apparent, 2},   {"planet", 5, SE_MARS, apparent, 3},
      {"planet", 6, SE_JUPITER, apparent, 4}, {"planet", 7, SE_SATURN, apparent, 5},
  };
  for (const Body& b : bodies) {
    for (size_t j = 0; j < years.size(); ++j) {
      const Instant t = instantFor(years[j], static_cast<int>(j), b.key);
      const Times tm = timesFor(t);
      const BodyResult r = bodyPlace(b.ipl, b.model, tm, t.year);
      rows.push_back({b.kind, b.number, t, tm.deltaT, r.place, r.source, 0.0, 0.0});
    }
  }

  // Stars: the mapping and the measured difference of the two catalogues.
  const std::vector<HipStar> hip = readSefstars(epheDir + "/sefstars.txt");
  const std::vector<Fk5Star> ours = readOurCatalogue(catalogPath);
  std::vector<HipStar> mapped;
  std::vector<std::string> catalogueLines;
  std::vector<double> j2000Seps, pmDiffs;
  for (const StarMap& m : starMap) {
    const Fk5Star& our = ours[m.number];
    if (our.name != m.ourName) {
      fail("catalogue row %d is '%s', the table expects '%s'", m.number, our.name.c_str(),
           m.ourName);
    }
    const HipStar s = findStar(hip, m);
    mapped.push_back(s);

    // At J2000.0 and at J2000.0 -/+ 100 years, in the FK5 frame of J2000.
    double offsets[3][2];
    const double epochs[3] = {0.0, -36525.0, 36525.0};
    for (int e = 0; e < 3; ++e) {
      catalogueOffset(s, our, ERFA_DJ00, epochs[e], false, &offsets[e][0], &offsets[e][1]);
    }
    const double sepJ2000 = std::hypot(offsets[0][0], offsets[0][1]);
    if (sepJ2000 > mappingLimit) {
      fail("star %d %s: our J2000 position lies %.1f\" from sefstars.txt %s: wrong star?", m.number,
           m.ourName, sepJ2000, m.designation);
    }
    if (sepJ2000 > m.j2000Limit) {
      fail(
          "star %d %s: our J2000 position lies %.3f\" from sefstars.txt %s (limit %.1f\"): a"
          " typo in the catalogue?",
          m.number, m.ourName, sepJ2000, m.designation, m.j2000Limit);
    }
    // Proper motion difference, mas/yr, from the offsets 200 years apart.
    const double dPmEast = (offsets[2][0] - offsets[1][0]) / 200.0 * 1000.0;
    const double dPmNorth = (offsets[2][1] - offsets[1][1]) / 200.0 * 1000.0;
    const double dPm = std::hypot(dPmEast, dPmNorth);
    if (dPm > properMotionLimit) {
      fail(
          "star %d %s: proper motions differ by %.1f mas/yr from sefstars.txt %s: a typo in the"
          " catalogue?",
          m.number, m.ourName, dPm, m.designation);
    }
    j2000Seps.push_back(sepJ2000);
    pmDiffs.push_back(dPm);
    catalogueLines.push_back(
        format("#  %2d %-13s %-7s %+7.3f %+7.3f %+7.2f %+7.2f %6.1f %6.1f %6.1f %6.1f", m.number,
               m.ourName, m.designation, offsets[0][0], offsets[0][1], dPmEast, dPmNorth,
               our.parallax * 1000.0, s.parallax, our.rv, s.rv));
  }

  // Stars: the places.
  double worstEarthVelocity = 0, worstEarthVelocityFallback = 0;
  for (int n = 0; n < starCount; ++n) {
    for (size_t j = 0; j < years.size(); ++j) {
      const Instant t = instantFor(years[j], static_cast<int>(j), 6 + n);
      const Times tm = timesFor(t);
      bool files = false;
      const double dv = earthVelocityCheck(tm, t.year, &files);
      double& worst = files ? worstEarthVelocity : worstEarthVelocityFallback;
      if (dv > worst) worst = dv;
      Row row{"star", n, t, tm.deltaT, starPlace(mapped[n], tm), "Hipparcos", 0.0, 0.0};
      catalogueOffset(mapped[n], ours[n], tm.jd0, tm.ttFrac(), true, &row.catalogueEast,
                      &row.catalogueNorth);
      // The annual parallaxes of the two catalogues differ by at most this.
      const double dPx = std::fabs(ours[n].parallax - mapped[n].parallax / 1000.0);
      row.catalogueEast = std::copysign(std::fabs(row.catalogueEast) + dPx, row.catalogueEast);
      row.catalogueNorth = std::copysign(std::fabs(row.catalogueNorth) + dPx, row.catalogueNorth);
      rows.push_back(row);
    }
  }
  // 1e-9 c of velocity is 0.0002" of aberration.
  if (worstEarthVelocity > 1e-9) {
    fail("eraEpv00 and the DE431 files differ by %.3g c in the Earth's velocity",
         worstEarthVelocity);
  }

  for (const Row& r : rows) ++rowsBySource[r.source];
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  auto largest = [](const std::vector<double>& v, int* which) {
    *which = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
    return v[*which];
  };
  int worstSepStar = 0, worstPmStar = 0;
  const double worstSep = largest(j2000Seps, &worstSepStar);
  const double worstPm = largest(pmDiffs, &worstPmStar);

  // Write the fixture.
  std::ofstream out(outputPath);
  if (!out) fail("cannot write %s", outputPath.c_str());
  out << "# Reference apparent places for tests/reference/reference_test.cpp.\n"
      << "# Written by tools/reference_places.cpp (run tools/reference_places.sh); do not edit.\n"
      << "# Swiss Ephemeris " << sweVersion << ", ERFA " << eraVersion() << ".\n"
      << "# Ephemeris files used:";
  for (const std::string& f : filesUsed) out << " " << f;
  out << ";\n# outside their span the library's analytical (Moshier) ephemeris answered.\n"
      << "# Rows by source:";
  for (const auto& [source, count] : rowsBySource) out << " " << source << " " << count;
  out << ".\n"
      << "# Frame: ICRS turned to FK5 by the fixed rotation of eraFk5hip (no spin), then\n"
      << "# IAU 1976 precession and IAU 1980 nutation (eraPnm80) to the true equator and\n"
      << "# equinox of date; gha = eraGmst82(UT1) + eraEqeq94(TT) - right ascension.\n"
      << "# Sun, planets: swe_calc with SEFLG_SWIEPH|J2000|NONUT|ICRS|EQUATORIAL|XYZ|NOGDEFL\n"
      << "# (light time and annual aberration). Moon: the same and TRUEPOS|NOABERR (geometric).\n"
      << "# Stars: sefstars.txt (ICRS, epoch J2000.0), eraPmsafe to the date, eraPmpx\n"
      << "# (annual parallax) and eraAb (annual aberration) with eraEpv00; no light deflection.\n"
      << "# The time is UT1; deltat_s = TT - UT1 in seconds, swe_deltat_ex rounded to 1 ms.\n"
      << "# Dates before 1582-10-15 are in the Julian calendar.\n"
      << "# range: in = 1800-2200, out = outside. source: DE431 (files), Moshier (fallback),\n"
      << "# Hipparcos (sefstars.txt).\n"
      << "# cat_east_arcsec, cat_north_arcsec (stars): our catalogue's mean place minus that of\n"
      << "# sefstars.txt at the date, each carried by its own proper motion (and our radial\n"
      << "# velocity, sefstars.txt's), in right ascension times cos(dec) and in declination of\n"
      << "# date, each enlarged by the difference of the parallaxes.\n"
      << "# Our catalogue minus sefstars.txt in the FK5 frame: position at J2000.0 (east, north;\n"
      << "# arc seconds), proper motion (east, north; mas/yr), parallax (ours, theirs; mas),\n"
      << "# radial velocity (ours, theirs; km/s):\n";
  for (const std::string& l : catalogueLines) out << l << "\n";
  out << format(
             "# Median over the 58 stars: %.3f\" at J2000.0, %.2f mas/yr; largest: %.3f\" (star"
             " %d), %.2f mas/yr (star %d).\n",
             median(j2000Seps), median(pmDiffs), worstSep, worstSepStar, worstPm, worstPmStar)
      << format(
             "# Earth's barycentric velocity, eraEpv00 minus the DE431 files: at most %.1g c;\n"
             "# minus the analytical fallback: at most %.1g c (%.3f\" of aberration).\n",
             worstEarthVelocity, worstEarthVelocityFallback,
             worstEarthVelocityFallback * ERFA_DR2AS)
      << "kind,number,year,month,day,hour,minute,second,deltat_s,dec_deg,gha_deg,range,source,"
         "cat_east_arcsec,cat_north_arcsec\n";
  for (const Row& r : rows) {
    out << format("%s,%d,%d,%d,%d,%d,%d,%d,%.3f,%.10f,%.10f,%s,%s,%.3f,%.3f\n", r.kind.c_str(),
                  r.number, r.t.year, r.t.month, r.t.day, r.t.hour, r.t.minute, r.t.second,
                  r.deltaT, r.place.dec, r.place.gha, inside(r.t) ? "in" : "out", r.source.c_str(),
                  r.catalogueEast, r.catalogueNorth);
  }
  out.close();
  if (!out) fail("write error on %s", outputPath.c_str());
  std::fprintf(stderr, "reference_places: %zu rows\n", rows.size());
  return 0;
}
