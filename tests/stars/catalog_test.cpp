/*
 * Tests the star catalogue's fixed-width text table, its row parser, the radial velocities and the
 * two name tables. The helper row cuts one record out of starcat. The layout tests check those raw
 * bytes. The parse tests compare parseStarEntry fields exactly against the decimals printed in the
 * table. The name tests read starnames and starmenunames both directly and through starName and
 * starMenuName. Several tests also fix what star numbers outside the table fall back to.
 */
#include "stars/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>

namespace talvenor {
namespace {

// Row r starts at r * starcatRowWidth. The explicit length keeps the NUL padding in columns 56 to
// 59, which a plain C-string copy would stop at.
std::string row(int r) { return std::string(starcat + r * starcatRowWidth, starcatRowWidth); }

TEST(Starcat, IsSixtyRowsOfSixtyCharacters) {
  // 60 rows of 60 characters make 3600 bytes, and the terminating NUL sits at index 3600.
  EXPECT_EQ(sizeof starcat, 3601u);
  EXPECT_EQ(starcat[3600], '\0');
}

TEST(Starcat, FirstRowReadsExactly) {
  // The length 60 must be given because the literal holds embedded NULs; without it the string
  // would end at column 56.
  const std::string expected(" 2.9710266670 -40.3047138890  -0.3910    1.9400  0.0280 \0\0\0\0",
                             60);
  EXPECT_EQ(row(0), expected);
}

// Every number ends in its end column and starts inside its field, with the
// decimals the catalogue gives it; blanks between, NULs in columns 56 to 59.
TEST(Starcat, EveryRowKeepsTheColumnLayout) {
  struct Field {
    int first, end, decimals;
  };
  // Each field is the column where the search starts, the column of its last digit, and its
  // decimal count. For example, " 2.9710266670" has its blank in column 0, its point in column 2
  // and ten digits in columns 3 to 12.
  const Field fields[] = {{0, 12, 10}, {14, 27, 10}, {29, 36, 4}, {38, 46, 4}, {49, 54, 4}};
  for (int r = 0; r < starTableSize; ++r) {
    const std::string text = row(r);
    SCOPED_TRACE("row " + std::to_string(r));
    int blankFrom = 0;
    for (const Field& f : fields) {
      const std::size_t start = text.find_first_not_of(' ', f.first);
      // Requiring the number to begin no later than its end column keeps the substring below
      // inside the field.
      ASSERT_LE(static_cast<int>(start), f.end);
      // Columns from the previous field's end up to this number must be blanks; for the first
      // field that run starts at column 0.
      for (int c = blankFrom; c < static_cast<int>(start); ++c) EXPECT_EQ(text[c], ' ') << c;
      // The number spans from start to end inclusive, so its length is end + 1 - start; a blank
      // inside it would mean two tokens.
      const std::string number = text.substr(start, f.end + 1 - start);
      EXPECT_EQ(number.find(' '), std::string::npos) << number;
      const std::size_t point = number.find('.');
      ASSERT_NE(point, std::string::npos) << number;
      // Polaris and its two copies give the declination motion with three.
      const bool threeDecimals = f.first == 38 && (r == 43 || r == 58 || r == 59);
      // The decimal count is size - point - 1. For example, "-0.3910" has size 7 and point 2,
      // which gives 4.
      EXPECT_EQ(static_cast<int>(number.size() - point - 1), threeDecimals ? 3 : f.decimals)
          << number;
      // The last digit sitting exactly in the end column makes every number right-aligned.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[f.end]))) << number;
      blankFrom = f.end + 1;
    }
    EXPECT_EQ(text[55], ' ');
    for (int c = 56; c < 60; ++c) EXPECT_EQ(text[c], '\0') << c;
  }
}

// Exact equality is required: the parser must yield the same double the compiler makes from the
// same decimal text.
void expectEntry(const StarEntry& e, double ra, double dec, double pmRa, double pmDec,
                 double parallax, double rv) {
  EXPECT_EQ(e.ra, ra);
  EXPECT_EQ(e.dec, dec);
  EXPECT_EQ(e.pmRa, pmRa);
  EXPECT_EQ(e.pmDec, pmDec);
  EXPECT_EQ(e.parallax, parallax);
  EXPECT_EQ(e.radialVelocity, rv);
}

TEST(ParseStarEntry, ReadsTheFiveFieldsAndTheRadialVelocity) {
  expectEntry(parseStarEntry(0), 2.9710266670, -40.3047138890, -0.3910, 1.9400, 0.0280, 0.0);
  expectEntry(parseStarEntry(2), 12.4432975000, -63.0990500000, -0.5240, -1.2100, 0.0, 0.0);
  expectEntry(parseStarEntry(15), 14.2610213890, 19.1824194440, -7.7140, -199.8400, 0.0900, 0.0);
  expectEntry(parseStarEntry(43), 2.5301955560, 89.2640888890, 19.8770, -1.52, 0.0070, -17.0);
  expectEntry(parseStarEntry(49), 14.6599680560, -60.8354000000, -49.8260, 69.9300, 0.7516, -22.2);
  expectEntry(parseStarEntry(53), 6.7524641670, -16.7161083330, -3.8470, -120.5300, 0.3751, -7.6);
  expectEntry(parseStarEntry(57), 14.8479758330, -16.0417833330, -0.7340, -6.6800, 0.0490, 0.0);
}

// Rows 58 and 59 carry Polaris's five fields but a radial velocity of 0.0.
TEST(ParseStarEntry, DummyRowsRepeatPolarisWithoutItsRadialVelocity) {
  for (int r : {58, 59}) {
    expectEntry(parseStarEntry(r), 2.5301955560, 89.2640888890, 19.8770, -1.52, 0.0070, 0.0);
  }
}

TEST(ParseStarEntry, NumbersOutsideTheTableReadTheDummyRow) {
  // The extremes of int are included so the fallback holds across the whole range.
  for (int r : {-1, 60, 1000, INT_MIN, INT_MAX}) {
    expectEntry(parseStarEntry(r), 2.5301955560, 89.2640888890, 19.8770, -1.52, 0.0070, 0.0);
  }
}

TEST(ParseStarEntry, TenStarsHaveNoParallax) {
  // A parallax of exactly 0.0 marks a star without one; these ten rows are the only ones.
  const int none[] = {2, 3, 8, 17, 22, 30, 31, 41, 42, 52};
  for (int r = 0; r < starCount; ++r) {
    const bool listed = std::find(std::begin(none), std::end(none), r) != std::end(none);
    EXPECT_EQ(parseStarEntry(r).parallax == 0.0, listed) << r;
  }
}

TEST(StarRadialVelocity, OnlyFourStarsHaveOne) {
  for (int r = 0; r < starTableSize; ++r) {
    double expected = 0.0;
    // Every other row, including the dummy rows 58 and 59, must give 0.0.
    if (r == 12) expected = -26.3;
    if (r == 43) expected = -17.0;
    if (r == 49) expected = -22.2;
    if (r == 53) expected = -7.6;
    EXPECT_EQ(starRadialVelocity(r), expected) << r;
  }
}

TEST(StarNames, EntriesAsQuoted) {
  const struct {
    int n;
    const char* name;
    const char* menu;
  } cases[] = {
      {0, " 0 > Acamar", "0=Acamar"},
      {7, " 7 > Al Na'ir", "7=Al Na'ir"},
      {19, " 19 > Betelgeuse", "19=Betelgeus"},
      {34, " 34 > Kaus Aust.", "34=Kaus Aust"},
      {39, " 39 > Miaplacidus", "39=Miaplacid"},
      {43, " 43 > POLARIS", "43=Polaris"},
      {49, " 49 > Rigil Kent.", "49=Rigil Kent."},
      {57, " 57 > Zubenelgenubi", "57=Zub.elgenu"},
      {58, " 58 > DUMMY", "58=DUMMY"},
      {59, " ", " "},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(starnames[c.n], c.name);
    EXPECT_STREQ(starmenunames[c.n], c.menu);
    EXPECT_STREQ(starName(c.n), c.name);
    EXPECT_STREQ(starMenuName(c.n), c.menu);
  }
}

// Both tables number their entries; the short name is the long one but for
// five stars; every entry is NUL-filled behind its text.
TEST(StarNames, TablesAgreeWithEachOther) {
  std::size_t longestName = 0;
  std::size_t longestMenu = 0;
  // The loop runs up to dummyStar inclusive; entry 59 is a bare blank with no number and is
  // checked only for its padding.
  for (int n = 0; n <= dummyStar; ++n) {
    SCOPED_TRACE(n);
    const std::string number = std::to_string(n);
    const std::string name = starnames[n];
    const std::string menu = starmenunames[n];
    // The prefix is one blank, the digits and " > ", so it is number.size() + 4 long; for n = 7
    // that is " 7 > ", five characters.
    ASSERT_EQ(name.substr(0, number.size() + 4), " " + number + " > ");
    ASSERT_EQ(menu.substr(0, number.size() + 1), number + "=");
    const std::string longName = name.substr(number.size() + 4);
    const std::string shortName = menu.substr(number.size() + 1);
    const bool shortened = n == 19 || n == 34 || n == 39 || n == 43 || n == 57;
    EXPECT_EQ(shortName == longName, !shortened) << shortName;
    longestName = std::max(longestName, name.size());
    longestMenu = std::max(longestMenu, menu.size());
  }
  // " 57 > Zubenelgenubi" is 6 + 13 = 19 characters and "49=Rigil Kent." is 3 + 11 = 14, so each
  // fits with its NUL in the 20 bytes checked below.
  EXPECT_EQ(longestName, 19u);
  EXPECT_EQ(longestMenu, 14u);
  for (int n = 0; n < starTableSize; ++n) {
    // Every byte after the text, up to index 19, must be NUL.
    for (std::size_t c = std::strlen(starnames[n]); c < 20; ++c) EXPECT_EQ(starnames[n][c], '\0');
    for (std::size_t c = std::strlen(starmenunames[n]); c < 20; ++c) {
      EXPECT_EQ(starmenunames[n][c], '\0');
    }
  }
}

TEST(StarNames, NumbersOutsideTheTableGiveTheDummyEntry) {
  for (int n : {-1, 60, INT_MIN, INT_MAX}) {
    // Out-of-range numbers fall back to the numbered 58 entry, not the blank entry 59.
    EXPECT_STREQ(starName(n), " 58 > DUMMY");
    EXPECT_STREQ(starMenuName(n), "58=DUMMY");
  }
}

}  // namespace
}  // namespace talvenor
