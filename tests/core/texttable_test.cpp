/*
 * Checks the fixed-width table readers, which take a table pointer, a row index and a start and
 * end column and give the number found there. Tables are built as rows of 30, 35 or 60 characters
 * padded with NULs. The tests cover a field ending at a sign that opens the next field, empty or
 * NUL ranges reading as zero, and farr35 stopping at the end of its row while iarr35 reads on into
 * the next row.
 */
#include "core/texttable.h"

#include <gtest/gtest.h>

#include <string>

namespace talvenor {
namespace {

// Lays rows out as a table of `width`-character rows filled with NULs.
std::string table(int width, std::initializer_list<std::string> rows) {
  std::string text;
  for (const std::string& row : rows) {
    std::string r = row;
    // resize pads a short row with NULs and cuts a longer one to the width, so row n always starts
    // at offset n * width.
    r.resize(width, '\0');
    text += r;
  }
  return text;
}

TEST(TextTable, DeltaTRows) {
  const std::string t = table(35, {"0.00     10440  ", "1850     9.3\t ", "2500    1001    "});
  EXPECT_EQ(yarr35(t.data(), 0, 0, 4), 0.0);
  EXPECT_EQ(yarr35(t.data(), 0, 6, 15), 10440.0);
  EXPECT_EQ(yarr35(t.data(), 1, 6, 15), 9.3);
  EXPECT_EQ(yarr35(t.data(), 2, 6, 15), 1001.0);
}

TEST(TextTable, AFieldEndsAtTheSignThatOpensTheNextField) {
  // Columns 5 to 9 hold "-12-": the reader stops at the second minus and gives -12.
  const std::string t = table(35, {" 0-1  -12-34"});
  EXPECT_EQ(iarr35(t.data(), 0, 0, 2), 0);
  EXPECT_EQ(iarr35(t.data(), 0, 2, 4), -1);
  EXPECT_EQ(iarr35(t.data(), 0, 5, 9), -12);
  EXPECT_EQ(farr35(t.data(), 0, 5, 9), -12.0);
}

TEST(TextTable, RowCopyStopsAtTheRowEndStraightReaderRunsOn) {
  std::string first(34, ' ');
  first.replace(29, 4, "-0.5");
  const std::string t = table(35, {first, "9999"});
  EXPECT_EQ(farr35(t.data(), 0, 29, 35), -0.5);
  // Row 0 ends with a blank and a NUL, so the straight reader stops there too;
  // a row without that NUL runs on into the next row.
  const std::string full = std::string(33, ' ') + "12" + "34";
  // The row is 35 characters, so columns 35 and 36 belong to row 1; iarr35 still reads them and
  // gives 1234.
  EXPECT_EQ(iarr35(full.data(), 0, 33, 36), 1234);
  EXPECT_EQ(farr35(full.data(), 0, 33, 36), 12.0);
  EXPECT_EQ(farr35(full.data(), 0, 33, 80), 12.0);
}

TEST(TextTable, EmptyRangesAndNulFillGiveZero) {
  const std::string t = table(35, {"12345"});
  EXPECT_EQ(iarr35(t.data(), 0, 3, 2), 0);
  EXPECT_EQ(farr35(t.data(), 0, 3, 2), 0.0);
  EXPECT_EQ(yarr35(t.data(), 0, 10, 20), 0.0);
}

TEST(TextTable, SixtyAndThirtyCharacterRows) {
  const std::string stars = table(60, {" 2.9710266670 -40.3047138890  -0.3910    1.9400  0.0280 "});
  EXPECT_EQ(farr60(stars.data(), 0, 0, 13), 2.9710266670);
  EXPECT_EQ(farr60(stars.data(), 0, 14, 28), -40.3047138890);
  EXPECT_EQ(farr60(stars.data(), 0, 29, 37), -0.3910);
  EXPECT_EQ(farr60(stars.data(), 0, 38, 47), 1.94);
  EXPECT_EQ(farr60(stars.data(), 0, 49, 55), 0.028);
  const std::string small = table(30, {"1", "   42"});
  EXPECT_EQ(subiarr(small.data(), 1, 0, 6), 42);
}

}  // namespace
}  // namespace talvenor
