/*
 * Checks the embedded table lea406tab, an array of fixed slots that each hold one NUL-padded line:
 * a header giving the sizes of the three term blocks, the R, V and U blocks of term lines, and two
 * closing lines. lineText bounds a line by its slot, and readTerm scans a line into a Term. The
 * tests check the layout, the numbering within each block, the signs of the amplitudes and a few
 * exact values.
 */
#include "moon/lea406tab.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "core/numscan.h"

namespace talvenor {
namespace {

struct Term {
  int number = 0;
  int k[14] = {};  // l, l', F, D, Omega, Me, Ve, EMB, Ma, Ju, Sa, Ur, Ne, p
  double A0 = 0, A1 = 0, A2 = 0, phi0 = 0, phi1 = 0, phi2 = 0;
  int fields = 0;
};

// strnlen stops at lea406Slot, so a line that fills its whole slot without a NUL still ends at the
// slot edge.
std::string_view lineText(int n) { return {lea406tab[n], strnlen(lea406tab[n], lea406Slot)}; }

Term readTerm(int n) {
  Term t;
  int* k = t.k;
  // fields keeps what scanAll returns; a complete term line is expected to give 21.
  t.fields = FieldScanner(lineText(n))
                 .scanAll(t.number, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9],
                          k[10], k[11], k[12], k[13], t.A0, t.A1, t.A2, t.phi0, t.phi1, t.phi2);
  return t;
}

struct Block {
  const char* name;
  int first, size;
};
constexpr Block blocks[] = {{"R", 1, 1029}, {"V", 1030, 1753}, {"U", 2783, 1089}};

TEST(Lea406Table, HeaderAndClosingLines) {
  EXPECT_EQ(sizeof lea406tab, 3874u * 160u);
  EXPECT_EQ(lineText(0).substr(0, 19), " 1029   1753   1089");
  EXPECT_NE(lineText(0).find("Kudryavtsev"), std::string_view::npos);
  EXPECT_NE(lineText(3872).find("3871"), std::string_view::npos);
  EXPECT_EQ(lineText(3873), "0");
  for (int n = 0; n < lea406Lines; ++n) {
    const std::size_t length = lineText(n).size();
    ASSERT_LE(length, 154u) << n;
    // Every byte after the text, up to the end of the slot, must be NUL.
    for (std::size_t i = length; i < lea406Slot; ++i) ASSERT_EQ(lea406tab[n][i], '\0') << n;
  }
}

// Every term line is 154 characters and reads as 21 numbers, numbered from 1
// within its block, with no negative amplitude.
TEST(Lea406Table, EveryTermLineReadsAsTwentyOneNumbers) {
  int withoutT = 0, withoutT2 = 0;
  for (const Block& b : blocks) {
    for (int j = 1; j <= b.size; ++j) {
      const int n = b.first + j - 1;
      ASSERT_EQ(lineText(n).size(), 154u) << b.name << j;
      const Term t = readTerm(n);
      ASSERT_EQ(t.fields, 21) << b.name << j;
      ASSERT_EQ(t.number, j) << b.name;
      ASSERT_GE(t.A0, 0) << b.name << j;
      ASSERT_GE(t.A1, 0) << b.name << j;
      ASSERT_GE(t.A2, 0) << b.name << j;
      // A true comparison adds 1, so these count the terms whose A1 or A2 is zero.
      withoutT += t.A1 == 0;
      withoutT2 += t.A2 == 0;
    }
  }
  EXPECT_EQ(withoutT, 1504);
  EXPECT_EQ(withoutT2, 2059);
}

// A two-digit negative multiplier touches the field before it in the
// published columns ("0  1-11  0", "0-10  3"); in the table every number
// stands apart and reads with its own value.
TEST(Lea406Table, TwoDigitNegativeMultipliersReadApart) {
  const struct {
    int line;
    int k[14];
  } cases[] = {
      {78, {-1, 0, -2, 2, 0, 0, 1, -11, 0, 0, 0, 0, 0, 0}},
      {104, {1, 0, 0, 2, 0, 0, -10, 3, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Term t = readTerm(c.line);
    ASSERT_EQ(t.fields, 21);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(t.k[i], c.k[i]) << c.line << " multiplier " << i;
  }
}

TEST(Lea406Table, FirstTermOfEachBlock) {
  const Term r = readTerm(1);
  for (int m : r.k) EXPECT_EQ(m, 0);
  // EXPECT_EQ on doubles holds only if the text parses to exactly the same value as the literal.
  EXPECT_EQ(r.A0, 385000.5391914);
  EXPECT_EQ(r.A1, 0.022719);
  EXPECT_EQ(r.A2, 0.000373);
  EXPECT_EQ(r.phi0, 0);
  EXPECT_EQ(r.phi1, 0);
  EXPECT_EQ(r.phi2, 180);

  const Term v = readTerm(1030);
  EXPECT_EQ(v.number, 1);
  EXPECT_EQ(v.k[0], 1);
  for (int i = 1; i < 14; ++i) EXPECT_EQ(v.k[i], 0) << i;
  EXPECT_EQ(v.A0, 22639.4323623);
  EXPECT_EQ(v.A1, 0.901286);
  EXPECT_EQ(v.A2, 5.524167);
  EXPECT_EQ(v.phi0, 0.000626771183);
  EXPECT_EQ(v.phi1, -111.628732249300);
  EXPECT_EQ(v.phi2, -91.004872180211);

  const Term u = readTerm(2783);
  EXPECT_EQ(u.number, 1);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(u.k[i], i == 2 ? 1 : 0) << i;
  EXPECT_EQ(u.A0, 18461.3045037);
}

}  // namespace
}  // namespace talvenor
