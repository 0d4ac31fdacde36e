// The built-in star data: the catalogue of the 58 navigational stars (FK5,
// mean places for the equinox and epoch J2000.0) and the two name tables.
//
// Every table has 60 entries indexed by the star number: 0 to 57 are the
// stars in alphabetical order, 58 is "DUMMY" (the mark of an invalid choice)
// and 59 is blank. Rows 58 and 59 of the catalogue repeat Polaris (43).
#pragma once

namespace talvenor {

constexpr int starCount = 58;        // the real stars, 0 to 57
constexpr int dummyStar = 58;        // an invalid choice
constexpr int polaris = 43;          // the one star whose GHA is reported in minutes
constexpr int starTableSize = 60;    // entries of every star table
constexpr int starcatRowWidth = 60;  // characters per catalogue row

// The catalogue text: 60 rows of 60 characters back to back, each row the
// numbers right-aligned to their end columns, blanks up to column 55 and NULs
// in columns 56 to 59. Fields, as 0-based inclusive column ranges:
//   0-13  right ascension, hours
//  14-28  declination, degrees (negative south)
//  29-37  proper motion in right ascension, seconds of time per century
//  38-47  proper motion in declination, seconds of arc per century
//  49-55  parallax, seconds of arc (0 where none is known)
// The array holds one more character, the terminator of its literal.
extern const char starcat[starTableSize * starcatRowWidth + 1];

// One parsed catalogue row and its radial velocity.
struct StarEntry {
  double ra;              // hours
  double dec;             // degrees
  double pmRa;            // seconds of time per Julian century
  double pmDec;           // seconds of arc per Julian century
  double parallax;        // seconds of arc
  double radialVelocity;  // km/s, negative when the star approaches
};

// Reads row `star` of `starcat` field by field and adds its radial velocity
// (Altair, Polaris, Rigil Kent. and Sirius have one; every other row 0).
// A number outside 0 to 59 reads row 58.
StarEntry parseStarEntry(int star);

// The radial velocity of a star number in km/s; 0 for all but four stars.
double starRadialVelocity(int star);

// Long names for the reports (" 43 > POLARIS") and short names for the menu
// ("43=Polaris"); entry 59 is a single blank. Every entry is NUL-filled.
extern const char starnames[starTableSize][20];
extern const char starmenunames[starTableSize][20];

// The entries by star number; a number outside 0 to 59 gives entry 58, "DUMMY".
const char* starName(int star);
const char* starMenuName(int star);

}  // namespace talvenor
