/*
 * Turns rows of the fixed-width catalogue text into numbers and serves the two name tables by star
 * number. parseStarEntry reads each field of a row through field, using the constant column ranges
 * below. It then adds a radial velocity from the small lookup table, which gives 0 to every star
 * it does not list. Every public lookup first checks the number with inTable and falls back to
 * dummyStar (58), so no index outside the 60-entry tables is ever used.
 */
#include "catalog.h"

#include "core/texttable.h"

namespace talvenor {

namespace {

// Accepts 0 to 59, including the DUMMY row 58 and the blank row 59. For example, -1 or 60 fails,
// and the caller then reads row 58 instead.
bool inTable(int star) { return star >= 0 && star < starTableSize; }

// A field of a catalogue row: its 0-based inclusive column range.
struct Columns {
  // 0-based column where the field's characters begin.
  int first;
  // Inclusive last column, so a field spans last - first + 1 characters; raColumns {0, 13} covers
  // 14.
  int last;
};
// These five ranges must match the layout documented for starcat; moving a field in the text
// without changing its range here misreads every row.
constexpr Columns raColumns{0, 13};
constexpr Columns decColumns{14, 28};
constexpr Columns pmRaColumns{29, 37};
constexpr Columns pmDecColumns{38, 47};
// Parallax starts at 49, so column 48, between the declination motion and the parallax, is never
// read.
constexpr Columns parallaxColumns{49, 55};

// Hands the whole catalogue, the row and both inclusive bounds to farr60, which yields the field's
// value as a double.
double field(int row, Columns c) { return farr60(starcat, row, c.first, c.last); }

// Pairs a catalogue row number with that star's radial velocity; rows not listed here count as 0
// km/s.
struct RadialVelocity {
  // Row number as used by parseStarEntry, which is the clamped row, not the caller's number.
  int star;
  // Negative when the star approaches, as the StarEntry field documents.
  double kmPerSecond;
};
// Only rows 12, 43, 49 and 53 appear. The Polaris copies in rows 58 and 59 are absent, so they
// read Polaris's position but a velocity of 0.
constexpr RadialVelocity radialVelocities[] = {
    {12, -26.3},  // Altair
    {43, -17.0},  // Polaris
    {49, -22.2},  // Rigil Kent.
    {53, -7.6},   // Sirius
};

}  // namespace

// Right ascension (h), declination (deg), proper motions (s/century,
// arcsec/century) and parallax (arcsec) of the stars in alphabetical order.
// clang-format off
const char starcat[starTableSize * starcatRowWidth + 1] =
    " 2.9710266670 -40.3047138890  -0.3910    1.9400  0.0280 " "\0\0\0\0"  // 0 Acamar
    " 1.6285700000 -57.2367166670   1.1730   -3.4700  0.0230 " "\0\0\0\0"  // 1 Achernar
    "12.4432975000 -63.0990500000  -0.5240   -1.2100  0.0000 " "\0\0\0\0"  // 2 Acrux
    " 6.9770966670 -28.9720833330   0.0310    0.2800  0.0000 " "\0\0\0\0"  // 3 Adhara
    " 4.5986769440  16.5092750000   0.4390  -18.9700  0.0480 " "\0\0\0\0"  // 4 Aldebaran
    "12.9004855560  55.9598527780   1.3280   -0.5800  0.0090 " "\0\0\0\0"  // 5 Alioth
    "13.7923427780  49.3133194440  -1.2490   -1.0900  0.0350 " "\0\0\0\0"  // 6 Alkaid
    "22.1372222220 -46.9609972220   1.2590  -15.1000  0.0510 " "\0\0\0\0"  // 7 Al Na'ir
    " 5.6035580560  -1.2019500000   0.0060   -0.2400  0.0000 " "\0\0\0\0"  // 8 Alnilam
    " 9.4597908330  -8.6586527780  -0.0930    3.2800  0.0170 " "\0\0\0\0"  // 9 Alphard
    "15.5781322220  26.7147055560   0.9060   -8.8600  0.0430 " "\0\0\0\0"  // 10 Alphecca
    " 0.1397958330  29.0904388890   1.0390  -16.3300  0.0240 " "\0\0\0\0"  // 11 Alpheratz
    "19.8463894440   8.8683416670   3.6290   38.6300  0.1981 " "\0\0\0\0"  // 12 Altair
    " 0.4380638890 -42.3060583330   1.8330  -39.5700  0.0350 " "\0\0\0\0"  // 13 Ankaa
    "16.4901219440 -26.4319861110  -0.0710   -2.0300  0.0190 " "\0\0\0\0"  // 14 Antares
    "14.2610213890  19.1824194440  -7.7140 -199.8400  0.0900 " "\0\0\0\0"  // 15 Arcturus
    "16.8110747220 -69.0277277780   0.2600   -3.4000  0.0240 " "\0\0\0\0"  // 16 Atria
    " 8.3752313890 -59.5095861110  -0.3460    1.4400  0.0000 " "\0\0\0\0"  // 17 Avior
    " 5.4188491670   6.3496500000  -0.0590   -1.3900  0.0260 " "\0\0\0\0"  // 18 Bellatrix
    " 5.9195297220   7.4070416670   0.1730    0.8700  0.0050 " "\0\0\0\0"  // 19 Betelgeuse
    " 6.3991997220 -52.6956944440   0.2450    2.0700  0.0180 " "\0\0\0\0"  // 20 Canopus
    " 5.2781536110  45.9980277780   0.7280  -42.4700  0.0730 " "\0\0\0\0"  // 21 Capella
    "20.6905325000  45.2803638890   0.0270    0.2300  0.0000 " "\0\0\0\0"  // 22 Deneb
    "11.8176611110  14.5720416670  -3.4220  -11.4100  0.0760 " "\0\0\0\0"  // 23 Denebola
    " 0.7264922220 -17.9866166670   1.6370    3.2500  0.0570 " "\0\0\0\0"  // 24 Diphda
    "11.0621294440  61.7508944440  -1.6750   -6.6500  0.0310 " "\0\0\0\0"  // 25 Dubhe
    " 5.4381975000  28.6074083330   0.1690  -17.5100  0.0180 " "\0\0\0\0"  // 26 Elnath
    "17.9434352780  51.4889472220  -0.0810   -1.9400  0.0170 " "\0\0\0\0"  // 27 Eltanin
    "21.7364344440   9.8749777780   0.2070   -0.0600  0.0060 " "\0\0\0\0"  // 28 Enif
    "22.9608486110 -29.6222500000   2.5510  -16.4700  0.1440 " "\0\0\0\0"  // 29 Fomalhaut
    "12.5194247220 -57.1131944440   0.2850  -26.2300  0.0000 " "\0\0\0\0"  // 30 Gacrux
    "12.2634350000 -17.5419361110  -1.1240    2.3300  0.0000 " "\0\0\0\0"  // 31 Gienah
    "14.0637244440 -60.3729972220  -0.4260   -1.9300  0.0160 " "\0\0\0\0"  // 32 Hadar
    " 2.1195563890  23.4624055560   1.3830  -14.8300  0.0430 " "\0\0\0\0"  // 33 Hamal
    "18.4028686110 -34.3846472220  -0.3090  -12.4100  0.0150 " "\0\0\0\0"  // 34 Kaus Aust.
    "14.8450961110  74.1554944440  -0.7630    1.2200  0.0310 " "\0\0\0\0"  // 35 Kochab
    "23.0793494440  15.2052500000   0.4360   -4.2500  0.0300 " "\0\0\0\0"  // 36 Markab
    " 3.0379925000   4.0897027780  -0.0630   -7.8000  0.0090 " "\0\0\0\0"  // 37 Menkar
    "14.1113752780 -36.3700083330  -4.2930  -51.9000  0.0590 " "\0\0\0\0"  // 38 Menkent
    " 9.2199880560 -69.7172083330  -3.1080   10.7800  0.0380 " "\0\0\0\0"  // 39 Miaplacidus
    " 3.4053791670  49.8612055560   0.2460   -2.4600  0.0290 " "\0\0\0\0"  // 40 Mirfak
    "18.9210900000 -26.2967305560   0.0990   -5.4200  0.0000 " "\0\0\0\0"  // 41 Nunki
    "20.4274588890 -56.7351055560   0.0820   -8.9100  0.0000 " "\0\0\0\0"  // 42 Peacock
    " 2.5301955560  89.2640888890  19.8770    -1.520  0.0070 " "\0\0\0\0"  // 43 POLARIS
    " 7.7552627780  28.0261833330  -4.7400   -4.5900  0.0930 " "\0\0\0\0"  // 44 Pollux
    " 7.6550313890   5.2250166670  -4.7550 -102.2900  0.2880 " "\0\0\0\0"  // 45 Procyon
    "17.5822433330  12.5600388890   0.8220  -22.6400  0.0560 " "\0\0\0\0"  // 46 Rasalhague
    "10.1395319440  11.9671916670  -1.6930    0.6400  0.0390 " "\0\0\0\0"  // 47 Regulus
    " 5.2422966670  -8.2016611110   0.0030   -0.1300  0.0130 " "\0\0\0\0"  // 48 Rigel
    "14.6599680560 -60.8354000000 -49.8260   69.9300  0.7516 " "\0\0\0\0"  // 49 Rigil Kent.
    "17.1729669440 -15.7249194400   0.2600    9.5000  0.0520 " "\0\0\0\0"  // 50 Sabik
    " 0.6751250000  56.5373500000   0.6360   -3.1900  0.0160 " "\0\0\0\0"  // 51 Schedar
    "17.5601483330 -37.1038111110  -0.0110   -2.9200  0.0000 " "\0\0\0\0"  // 52 Shaula
    " 6.7524641670 -16.7161083330  -3.8470 -120.5300  0.3751 " "\0\0\0\0"  // 53 Sirius
    "13.4198852780 -11.1613083330  -0.2780   -2.8300  0.0210 " "\0\0\0\0"  // 54 Spica
    " 9.1332711110 -43.4326055560  -0.1720    1.2700  0.0150 " "\0\0\0\0"  // 55 Suhail
    "18.6156477780  38.7836583330   1.7260   28.6100  0.1230 " "\0\0\0\0"  // 56 Vega
    "14.8479758330 -16.0417833330  -0.7340   -6.6800  0.0490 " "\0\0\0\0"  // 57 Zubenelgenubi
    " 2.5301955560  89.2640888890  19.8770    -1.520  0.0070 " "\0\0\0\0"  // 58 DUMMY, a copy of Polaris
    " 2.5301955560  89.2640888890  19.8770    -1.520  0.0070 " "\0\0\0\0"  // 59 blank, a copy of Polaris
    ;
// clang-format on

static_assert(sizeof starcat == starTableSize * starcatRowWidth + 1,
              "every catalogue row is 60 characters");

// Finds the velocity by a linear scan of the four-entry table.
double starRadialVelocity(int star) {
  for (const RadialVelocity& v : radialVelocities) {
    // The first matching entry wins, so a duplicated star number would shadow any later one.
    if (v.star == star) return v.kmPerSecond;
  }
  // Any number without an entry lands here, including 58, 59, negatives and numbers past the
  // table.
  return 0.0;
}

StarEntry parseStarEntry(int star) {
  // Clamps before any read. For example, parseStarEntry(75) gives row 58, and parseStarEntry(-3)
  // gives the same row.
  const int row = inTable(star) ? star : dummyStar;
  // Left unset at declaration; each of its six fields is assigned below before it is returned.
  StarEntry e;
  e.ra = field(row, raColumns);
  e.dec = field(row, decColumns);
  e.pmRa = field(row, pmRaColumns);
  e.pmDec = field(row, pmDecColumns);
  e.parallax = field(row, parallaxColumns);
  // Looked up by the clamped row. A request for star 100 therefore gets Polaris's coordinates from
  // row 58 but a velocity of 0.0 rather than Polaris's -17.0.
  e.radialVelocity = starRadialVelocity(row);
  return e;
}

// Rows of 20 chars, enough for the longest entry " 57 > Zubenelgenubi" (19 characters plus its
// NUL). Entry 59 is a single blank, so it prints as an empty line.
const char starnames[starTableSize][20] = {
    " 0 > Acamar",    " 1 > Achernar",       " 2 > Acrux",       " 3 > Adhara",
    " 4 > Aldebaran", " 5 > Alioth",         " 6 > Alkaid",      " 7 > Al Na'ir",
    " 8 > Alnilam",   " 9 > Alphard",        " 10 > Alphecca",   " 11 > Alpheratz",
    " 12 > Altair",   " 13 > Ankaa",         " 14 > Antares",    " 15 > Arcturus",
    " 16 > Atria",    " 17 > Avior",         " 18 > Bellatrix",  " 19 > Betelgeuse",
    " 20 > Canopus",  " 21 > Capella",       " 22 > Deneb",      " 23 > Denebola",
    " 24 > Diphda",   " 25 > Dubhe",         " 26 > Elnath",     " 27 > Eltanin",
    " 28 > Enif",     " 29 > Fomalhaut",     " 30 > Gacrux",     " 31 > Gienah",
    " 32 > Hadar",    " 33 > Hamal",         " 34 > Kaus Aust.", " 35 > Kochab",
    " 36 > Markab",   " 37 > Menkar",        " 38 > Menkent",    " 39 > Miaplacidus",
    " 40 > Mirfak",   " 41 > Nunki",         " 42 > Peacock",    " 43 > POLARIS",
    " 44 > Pollux",   " 45 > Procyon",       " 46 > Rasalhague", " 47 > Regulus",
    " 48 > Rigel",    " 49 > Rigil Kent.",   " 50 > Sabik",      " 51 > Schedar",
    " 52 > Shaula",   " 53 > Sirius",        " 54 > Spica",      " 55 > Suhail",
    " 56 > Vega",     " 57 > Zubenelgenubi", " 58 > DUMMY",      " ",
};

// Shorter labels for the three-column menu; some names are cut, for example "19=Betelgeus" and
// "57=Zub.elgenu". Entries 58 and 59 match the long table's DUMMY and blank.
const char starmenunames[starTableSize][20] = {
    "0=Acamar",    "1=Achernar",    "2=Acrux",       "3=Adhara",     "4=Aldebaran",
    "5=Alioth",    "6=Alkaid",      "7=Al Na'ir",    "8=Alnilam",    "9=Alphard",
    "10=Alphecca", "11=Alpheratz",  "12=Altair",     "13=Ankaa",     "14=Antares",
    "15=Arcturus", "16=Atria",      "17=Avior",      "18=Bellatrix", "19=Betelgeus",
    "20=Canopus",  "21=Capella",    "22=Deneb",      "23=Denebola",  "24=Diphda",
    "25=Dubhe",    "26=Elnath",     "27=Eltanin",    "28=Enif",      "29=Fomalhaut",
    "30=Gacrux",   "31=Gienah",     "32=Hadar",      "33=Hamal",     "34=Kaus Aust",
    "35=Kochab",   "36=Markab",     "37=Menkar",     "38=Menkent",   "39=Miaplacid",
    "40=Mirfak",   "41=Nunki",      "42=Peacock",    "43=Polaris",   "44=Pollux",
    "45=Procyon",  "46=Rasalhague", "47=Regulus",    "48=Rigel",     "49=Rigil Kent.",
    "50=Sabik",    "51=Schedar",    "52=Shaula",     "53=Sirius",    "54=Spica",
    "55=Suhail",   "56=Vega",       "57=Zub.elgenu", "58=DUMMY",     " ",
};

// Returns a pointer into the static table, so it stays valid for the whole program; starName(-5)
// yields " 58 > DUMMY", while starName(59) yields the blank entry.
const char* starName(int star) { return starnames[inTable(star) ? star : dummyStar]; }

// Same clamping as starName, so starMenuName(60) yields "58=DUMMY".
const char* starMenuName(int star) { return starmenunames[inTable(star) ? star : dummyStar]; }

}  // namespace talvenor
