/*
 * Tests the functions for Earth's longitude, latitude and radius, and the series tables behind
 * them. Learth, Bearth and Rearth are checked three ways: against worked values, against their own
 * final steps, and against check rows through expectCheckRows. The final steps are vsopSum over a
 * series, with the longitude reduced by norm2pi and the angles turned into degrees. The table
 * tests then pin the term count of each block, the places of the zero-frequency terms, and sample
 * terms at chosen places, so that a reordered or truncated table fails.
 */
#include "sun/earth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/constants.h"
#include "sun/earth_series.h"
#include "sun/vsop.h"
#include "vsop_check.h"

namespace talvenor {
namespace {

TEST(Earth, WorkedValues) {
  const struct {
    double t, l, b, r;
  } cases[] = {
      {0.0, 100.3778436712, -0.0002272105, 0.9833276819},
      {-0.1, 99.6443825330, -0.0000325383, 0.9832689778},
      {0.025, 9100.5636710165, 0.0001795868, 0.9833568426},  // 25 turns above 100.56
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.t));
    // A tolerance of 5e-11 is half a unit in the tenth decimal of the expected values.
    EXPECT_NEAR(Learth(c.t), c.l, 5e-11);
    EXPECT_NEAR(Bearth(c.t), c.b, 5e-11);
    EXPECT_NEAR(Rearth(c.t), c.r, 5e-11);
  }
}

TEST(Earth, FinalSteps) {
  const double t = -0.05;
  // Exact equality requires each function to apply exactly these steps in this order. Only the
  // longitude is passed through norm2pi; the radius is not scaled.
  EXPECT_EQ(Learth(t), norm2pi(vsopSum(earthSeries.l, t)) * 57.29577951308232);
  EXPECT_EQ(Bearth(t), vsopSum(earthSeries.b, t) * 57.29577951308232);
  EXPECT_EQ(Rearth(t), vsopSum(earthSeries.r, t));
  EXPECT_EQ(degreesPerRadian, 180.0 / 3.141592653589793);
}

// The authors' check values at ten epochs from 2000 back to 1099.
TEST(Earth, AuthorsCheckValues) {
  // The epochs are 36525 days apart, for example 2451545 - 2415020; ten rows span nine such steps.
  const testing::CheckRow rows[] = {
      {2451545.0, 1.7519238681, -0.0000039656, 0.9833276819},
      {2415020.0, 1.7391225563, -0.0000005679, 0.9832689778},
      {2378495.0, 1.7262638916, 0.0000002083, 0.9832274321},
      {2341970.0, 1.7134419105, 0.0000025051, 0.9831498441},
      {2305445.0, 1.7006065938, -0.0000016359, 0.9831254376},
      {2268920.0, 1.6877624960, -0.0000020340, 0.9830816756},
      {2232395.0, 1.6750110961, 0.0000037879, 0.9830754409},
      {2195870.0, 1.6622048657, 0.0000015133, 0.9830942385},
      {2159345.0, 1.6495143197, -0.0000013003, 0.9830440397},
      {2122820.0, 1.6367193623, -0.0000031292, 0.9830331815},
  };
  testing::expectCheckRows({Learth, Bearth, Rearth}, rows);
}

TEST(EarthSeries, TermCountsPerBlock) {
  const struct {
    const VsopSeries& series;
    std::vector<int> counts;
    // The two totals add up the blocks; for example, 559 + 341 + 142 + 22 + 11 + 5 = 1080 for
    // longitude. The terms that are not counted as cosines are zero-frequency terms: 6 for l, 2
    // for b and 4 for r, which make the 12 cases below.
    int terms, cosines;
  } cases[] = {
      {earthSeries.l, {559, 341, 142, 22, 11, 5}, 1080, 1074},
      {earthSeries.b, {184, 99, 49, 11, 5}, 348, 346},
      {earthSeries.r, {526, 292, 139, 27, 10, 3}, 997, 993},
  };
  for (const auto& c : cases) {
    // Asserting the block count first keeps c.counts[k] inside the vector in the loop below.
    ASSERT_EQ(c.series.count, static_cast<int>(c.counts.size()));
    int terms = 0, cosines = 0;
    for (int k = 0; k < c.series.count; ++k) {
      EXPECT_EQ(c.series.blocks[k].count, c.counts[k]) << "block " << k;
      for (int i = 0; i < c.series.blocks[k].count; ++i) {
        ++terms;
        if (c.series.blocks[k].terms[i].c != 0) ++cosines;
      }
    }
    EXPECT_EQ(terms, c.terms);
    EXPECT_EQ(cosines, c.cosines);
  }
}

const VsopTerm& term(const VsopSeries& series, int block, int place) {
  // Places are counted from 1, so place 1 is terms[0].
  return series.blocks[block].terms[place - 1];
}

// With frequency c = 0, a term adds a constant a·cos(b). So b = 0 gives +a, and b = 3.14159265359,
// compared exactly as stored, gives -a; each case stores that sign in contribution.
TEST(EarthSeries, ZeroFrequencyTermsAtTheirPlaces) {
  const struct {
    const VsopSeries& series;
    int block, place;
    double contribution;
  } cases[] = {
      {earthSeries.l, 0, 1, +1.75347045673},  {earthSeries.l, 1, 1, +6283.31966747491},
      {earthSeries.l, 2, 1, +0.00052918870},  {earthSeries.l, 3, 2, +0.00000034955},
      {earthSeries.l, 4, 1, -0.00000114084},  {earthSeries.l, 5, 1, -0.00000000878},
      {earthSeries.b, 0, 61, -0.00000001039}, {earthSeries.b, 1, 44, +0.00000000143},
      {earthSeries.r, 0, 1, +1.00013988799},  {earthSeries.r, 1, 3, -0.00000702215},
      {earthSeries.r, 2, 3, -0.00000012341},  {earthSeries.r, 3, 3, +0.00000000774},
  };
  int zeroTerms = 0;
  for (const VsopSeries* s : {&earthSeries.l, &earthSeries.b, &earthSeries.r}) {
    for (int k = 0; k < s->count; ++k) {
      for (int i = 0; i < s->blocks[k].count; ++i) zeroTerms += s->blocks[k].terms[i].c == 0;
    }
  }
  // The zero-frequency terms in all three series must number exactly as many as the cases, so none
  // is left unlisted.
  EXPECT_EQ(zeroTerms, static_cast<int>(std::size(cases)));
  for (const auto& c : cases) {
    SCOPED_TRACE("block " + std::to_string(c.block) + " place " + std::to_string(c.place));
    const VsopTerm& z = term(c.series, c.block, c.place);
    EXPECT_EQ(z.c, 0.0);
    EXPECT_EQ(z.a, std::fabs(c.contribution));
    EXPECT_EQ(z.b, c.contribution > 0 ? 0.0 : 3.14159265359);
  }
}

TEST(EarthSeries, TermsThatFixOrderAndCompleteness) {
  const struct {
    const VsopSeries& series;
    int block, place;
    VsopTerm want;
  } cases[] = {
      {earthSeries.l, 0, 2, {0.03341656456, 4.66925680417, 6283.0758499914}},
      {earthSeries.l, 0, 3, {0.00034894275, 4.62610241759, 12566.1516999828}},
      {earthSeries.l, 0, 4, {0.00003417571, 2.82886579606, 3.523118349}},
      {earthSeries.l, 0, 5, {0.00003497056, 2.74411800971, 5753.3848848968}},
      {earthSeries.l, 0, 559, {0.00000000049, 2.44790934886, 13613.804277336}},
      {earthSeries.l, 1, 2, {0.00206058863, 2.67823455584, 6283.0758499914}},
      {earthSeries.l, 5, 5, {0.00000000005, 1.75600058765, 18849.2275499742}},
      {earthSeries.b, 0, 1, {0.0000027962, 3.19870156017, 84334.66158130829}},
      {earthSeries.b, 4, 5, {0.00000000003, 2.89822201212, 6127.6554505572}},
      {earthSeries.r, 0, 2, {0.01670699626, 3.09846350771, 6283.0758499914}},
      {earthSeries.r, 1, 1, {0.00103018608, 1.10748969588, 6283.0758499914}},
      {earthSeries.r, 5, 3, {0.00000000001, 0.38068797142, 18849.2275499742}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("block " + std::to_string(c.block) + " place " + std::to_string(c.place));
    const VsopTerm& got = term(c.series, c.block, c.place);
    EXPECT_EQ(got.a, c.want.a);
    EXPECT_EQ(got.b, c.want.b);
    EXPECT_EQ(got.c, c.want.c);
  }
}

}  // namespace
}  // namespace talvenor
