// The twelve planet series: every block's size, its zero-frequency term and
// its first and last cosine terms against the published listing; the
// published check values at ten epochs; the Venus series at four epochs.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/angles.h"
#include "planets/jupiter.h"
#include "planets/jupiter_series.h"
#include "planets/mars.h"
#include "planets/mars_series.h"
#include "planets/saturn.h"
#include "planets/saturn_series.h"
#include "planets/venus.h"
#include "planets/venus_series.h"
#include "sun/vsop.h"
#include "vsop_check.h"

namespace talvenor {
namespace {

// pi at double precision. It serves only as the 2pi upper bound on cosine phases; the
// zero-frequency phase is compared with the listing's rounded 3.14159265359 instead.
constexpr double pi = 3.141592653589793;
constexpr double none = NAN;  // no such term in the block (or not pinned)

// One listed term as three doubles, compared with VsopTerm's fields of the same names.
struct Term {
  double a, b, c;
};

// One power block: its number of terms, the place (from 1) and signed value of
// its zero-frequency term (place 0: none), and its first and last cosine terms.
struct BlockCheck {
  // The exact number of terms the block must hold.
  int count;
  // The 1-based place of the single term whose frequency c is 0; a value of 0 requires that no
  // term has c == 0.
  int zeroPlace;
  // The amplitude A with the sign its phase gives: positive for phase 0, negative for the printed
  // pi.
  double zeroValue;
  // The first term with nonzero frequency, compared field by field for exact equality.
  Term first;
  // The last term with nonzero frequency, or noTerm to leave it unchecked.
  Term last;
};

// The expectations for one series object, with one BlockCheck per power of t.
struct SeriesCheck {
  // Becomes the name of the test instance, so it must stay unique and use only letters and digits.
  const char* name;
  // Points to the series object the test walks, taken from the planet's series header.
  const VsopSeries* series;
  // blocks[k] is checked against series->blocks[k]; the test requires exactly six.
  BlockCheck blocks[6];
};

// An all-NaN term meaning "not pinned"; only its first field is ever inspected.
const Term noTerm = {none, none, none};

// Twelve entries, each expanding into one instance of SeriesTerms. As an example of reading an
// entry, Bvenus block 0 has 210 terms, and its third is the zero-frequency term with A =
// 0.00032814918 and phase 3.14159265359, which gives a value of -0.00032814918.
const SeriesCheck seriesChecks[] = {
    {"Lvenus",
     &venusSeries.l,
     {{367,
       1,
       +3.17614666774,
       {0.01353968419, 5.59313319619, 10213.285546211},
       {0.00000000037, 4.69675087759, 44007.8292697396}},
      {215, 1, +10213.52943052898, {0.00095707712, 2.46424448979, 10213.285546211}, noTerm},
      {70, 1, +0.00054127076, {0.0000389146, 0.34514360047, 10213.285546211}, noTerm},
      {9, 3, +0.00000026023, {0.00000135742, 4.80389020993, 10213.285546211}, noTerm},
      {5, 1, -0.00000114016, {0.00000003209, 5.20514170164, 20426.571092422}, noTerm},
      {5,
       1,
       -0.00000000874,
       {0.00000000117, 0.54643013, 20426.571092422},
       {0.00000000002, 1.89460223529, 30639.856638633}}}},
    {"Bvenus",
     &venusSeries.b,
     {{210,
       3,
       -0.00032814918,
       {0.05923638472, 0.26702775813, 10213.285546211},
       {0.00000000051, 5.29186795569, 29587.5882554446}},
      {133, 4, +0.00000199162, {0.00513347602, 1.80364310797, 10213.285546211}, noTerm},
      {59, 2, +0.00000281739, {0.00022377665, 3.38509143877, 10213.285546211}, noTerm},
      {15, 2, -0.00000019952, {0.00000646671, 4.99166565277, 10213.285546211}, noTerm},
      {5, 4, -0.00000000214, {0.00000014102, 0.31537190181, 10213.285546211}, noTerm},
      {4,
       2,
       +0.00000000039,
       {0.00000000239, 2.05201727566, 10213.285546211},
       {0.00000000009, 2.32953116868, 30639.856638633}}}},
    {"Rvenus",
     &venusSeries.r,
     {{330,
       1,
       +0.72334820905,
       {0.00489824185, 4.02151832268, 10213.285546211},
       {0.00000000026, 5.36096904409, 1478.8665740644}},
      {180, 3, -0.00000233998, {0.00034551039, 0.89198710598, 10213.285546211}, noTerm},
      {63, 3, +0.00000013059, {0.00001406587, 5.0636639519, 10213.285546211}, noTerm},
      {7, 3, -0.00000000112, {0.00000049582, 3.2226355452, 10213.285546211}, noTerm},
      {3, 3, -0.00000000006, {0.00000000573, 0.9222969782, 10213.285546211}, noTerm},
      {2,
       0,
       none,
       {0.00000000045, 0.30032866722, 10213.285546211},
       {0.00000000002, 5.29627718483, 20426.571092422}}}},
    {"Lmars",
     &marsSeries.l,
     {{1217,
       1,
       +6.20347711583,
       {0.186563681, 5.05037100303, 3340.6124266998},
       {3.9e-10, 4.91767933978, 8034.6153814074}},
      {686,
       1,
       +3340.85627474342,
       {0.01458227051, 3.60426053609, 3340.6124266998},
       {3.2e-10, 3.37195631109, 2284.7536148596}},
      {310,
       2,
       +0.00054187645,
       {0.00058015791, 2.04979463279, 3340.6124266998},
       {2e-10, 5.41519706836, 3205.5473466644}},
      {129,
       6,
       +2.5994e-07,
       {1.482423e-05, 0.44434694876, 3340.6124266998},
       {1.4e-10, 0.23027665815, 3767.2106175758}},
      {36,
       1,
       -1.13969e-06,
       {2.8725e-07, 5.63662412043, 6681.2248533996},
       {7e-11, 4.23894194106, 4535.0594369244}},
      {15,
       2,
       -8.68e-09,
       {7.1e-09, 4.04089996521, 6681.2248533996},
       {1.2e-10, 1.93859256739, 6525.8044539654}}}},
    {"Bmars",
     &marsSeries.b,
     {{441,
       3,
       +0.00289104742,
       {0.03197134986, 3.76832042432, 3340.6124266998},
       {3.6e-10, 0.84102576439, 23937.856389741}},
      {287,
       2,
       -0.0001411603,
       {0.00350068845, 5.36847836211, 3340.6124266998},
       {3.2e-10, 2.13597148493, 9468.267877257}},
      {130,
       2,
       -4.986799e-05,
       {0.0001672669, 0.60221392419, 3340.6124266998},
       {1.5e-10, 0.54135050421, 640.8776073822}},
      {41,
       2,
       +4.2611e-07,
       {6.06506e-06, 1.98050633529, 3340.6124266998},
       {1.4e-10, 1.06654064248, 6836.6452528338}},
      {11,
       2,
       +1.3369e-07,
       {1.1334e-07, 3.45724352586, 3340.6124266998},
       {1e-10, 0.959895956, 3894.1818295422}},
      {5,
       5,
       +7e-11,
       {4.57e-09, 4.86794125358, 3340.6124266998},
       {1.3e-10, 4.17736925293, 3496.032826134}}}},
    {"Rmars",
     &marsSeries.r,
     {{1118,
       1,
       +1.53033488276,
       {0.14184953153, 3.47971283519, 3340.6124266998},
       {6.8e-10, 5.74655335863, 987.746272928}},
      {596,
       3,
       +0.000128772,
       {0.0110743334, 2.0325052495, 3340.6124266998},
       {3.8e-10, 0.73199792046, 26084.0218062162}},
      {313,
       6,
       -5.2396e-07,
       {0.00044242247, 0.47930603943, 3340.6124266998},
       {2.4e-10, 4.96463811748, 26087.9031415742}},
      {111,
       6,
       -4.693e-08,
       {1.113107e-05, 5.14987350142, 3340.6124266998},
       {1.6e-10, 5.28427106012, 3333.498879699}},
      {28,
       9,
       +1.48e-09,
       {1.9552e-07, 3.58211650473, 3340.6124266998},
       {1.1e-10, 5.47381242145, 3738.761430108}},
      {9,
       9,
       -1.2e-10,
       {4.76e-09, 2.47617204701, 6681.2248533996},
       {1.2e-10, 4.88179002689, 3583.3410306738}}}},
    {"Ljupiter",
     &jupiterSeries.l,
     {{760,
       1,
       +0.59954691495,
       {0.09695898711, 5.06191793105, 529.6909650946},
       {7.9e-10, 2.9060220289, 2114.8317071153}},
      {369,
       1,
       +529.93480757497,
       {0.00489741194, 4.22066689928, 529.6909650946},
       {7.5e-10, 4.26526686574, 1058.4187223427}},
      {191,
       3,
       +0.0003896555,
       {0.00047233598, 4.32148323554, 7.1135470008},
       {8.6e-10, 4.34444949905, 1069.6768709277}},
      {109,
       9,
       +4.4378e-07,
       {6.501665e-05, 2.59862880482, 7.1135470008},
       {7.7e-10, 3.80503143236, 1603.2999892854}},
      {45,
       3,
       -1.14019e-06,
       {6.69483e-06, 0.8528242109, 7.1135470008},
       {7.5e-10, 3.13198879608, 632.7837393132}},
      {10,
       7,
       -8.45e-09,
       {4.9577e-07, 5.25658966184, 7.1135470008},
       {9e-10, 0.2117811971, 529.6909650946}}}},
    {"Bjupiter",
     &jupiterSeries.b,
     {{249,
       3,
       +0.00110090358,
       {0.02268615703, 3.55852606718, 529.6909650946},
       {9.5e-10, 1.66362447044, 1151.4290041439}},
      {141,
       5,
       -1.694232e-05,
       {0.00177351787, 5.70166488486, 529.6909650946},
       {7.8e-10, 5.97323507836, 1585.8915015461}},
      {81,
       3,
       -8.13244e-06,
       {8.094051e-05, 1.46322843658, 529.6909650946},
       {8e-10, 0.62129648755, 831.8557407496}},
      {42,
       9,
       -2.798e-08,
       {2.51624e-06, 3.38087923084, 529.6909650946},
       {9.8e-10, 2.00704668688, 1574.8458012822}},
      {12,
       4,
       +3.422e-08,
       {1.505e-07, 4.52956999637, 522.5774180938},
       {1.12e-09, 1.16718383135, 14.2270940016}},
      {5,
       0,
       none,
       {1.445e-08, 0.09198554072, 522.5774180938},
       {9.5e-10, 1.29305954542, 543.9180590962}}}},
    {"Rjupiter",
     &jupiterSeries.r,
     {{745, 1, +5.20887429471, {0.2520932702, 3.49108640015, 529.6909650946}, noTerm},
      {381, 5, +0.00041390257, {0.01271801596, 2.64937511122, 529.6909650946}, noTerm},
      {190, 11, -4.9792e-06, {0.00079644833, 1.35865896596, 529.6909650946}, noTerm},
      {98, 8, -8.9729e-07, {3.519257e-05, 6.05800633846, 529.6909650946}, noTerm},
      {46, 22, +1.697e-08, {1.28628e-06, 0.08419309557, 536.8045120954}, noTerm},
      {9, 0, none, {1.1188e-07, 4.75249399945, 536.8045120954}, noTerm}}},
    {"Lsaturn",
     &saturnSeries.l,
     {{1152, 1, +0.87401354029, {0.1110765978, 3.96205090194, 213.299095438}, noTerm},
      {642, 1, +213.54295595986, {0.01296855005, 1.82820544701, 213.299095438}, noTerm},
      {321, 3, +0.00090592251, {0.00116441181, 1.17987850633, 7.1135470008}, noTerm},
      {148, 38, -3.701e-08, {0.00016038734, 5.73945377424, 7.1135470008}, noTerm},
      {68, 6, -1.13953e-06, {1.661894e-05, 3.99826248978, 7.1135470008}, noTerm},
      {27, 15, -1.007e-08, {1.23615e-06, 2.25923345732, 7.1135470008}, noTerm}}},
    {"Bsaturn",
     &saturnSeries.b,
     {{500, 3, +0.00084745939, {0.0433067804, 3.60284428399, 213.299095438}, noTerm},
      {260, 2, -0.00049478641, {0.00397554998, 5.33289992556, 213.299095438}, noTerm},
      {111, 4, +1.346067e-05, {0.00020629977, 0.50482422817, 213.299095438}, noTerm},
      {58, 3, +3.98051e-06, {6.66252e-06, 1.99006340181, 213.299095438}, noTerm},
      {26, 4, -1.1844e-07, {8.0384e-07, 1.11918414679, 206.1855484372}, noTerm},
      {11, 4, -9.67e-09, {7.895e-08, 2.81927558645, 206.1855484372}, noTerm}}},
    {"Rsaturn",
     &saturnSeries.r,
     {{1205, 1, +9.55758135801, {0.52921382465, 2.39226219733, 213.299095438}, noTerm},
      {639, 5, -0.0018626154, {0.06182981282, 0.25843515034, 213.299095438}, noTerm},
      {342, 14, +2.326801e-05, {0.00436902464, 4.78671673044, 213.299095438}, noTerm},
      {157, 11, +3.93174e-06, {0.00020315005, 3.02186626038, 213.299095438}, noTerm},
      {64, 25, -9.552e-08, {1.20205e-05, 1.41499446465, 220.4126424388}, noTerm},
      {28, 22, +1.678e-08, {1.28612e-06, 5.91282565136, 220.4126424388}, noTerm}}},
};

// Uses exact EXPECT_EQ on doubles. The stored coefficients and these literals must be the same
// decimal numbers so that they parse to the same double; any rounding or retyping of a listed
// value fails here.
void expectTerm(const VsopTerm& actual, const Term& expected, const std::string& where) {
  EXPECT_EQ(actual.a, expected.a) << where;
  EXPECT_EQ(actual.b, expected.b) << where;
  EXPECT_EQ(actual.c, expected.c) << where;
}

// Lets gtest print a parameter by its name instead of a byte dump when an assertion fails.
void PrintTo(const SeriesCheck& check, std::ostream* os) { *os << check.name; }

// Value-parameterised over seriesChecks, with one planet coordinate per parameter.
class SeriesTerms : public ::testing::TestWithParam<SeriesCheck> {};

// Scans each block once to collect its zero-frequency term and its first and last cosine terms,
// then compares these and the block size with the listing.
TEST_P(SeriesTerms, BlocksMatchThePublishedListing) {
  const SeriesCheck& check = GetParam();
  // The ASSERT ends this instance before blocks[k] can be read past the series' own blocks.
  ASSERT_EQ(check.series->count, 6) << check.name;
  for (int k = 0; k < 6; ++k) {
    const VsopBlock& block = check.series->blocks[k];
    const BlockCheck& expected = check.blocks[k];
    const std::string where = std::string(check.name) + " block " + std::to_string(k);
    // The ASSERT stops on a wrong size before the loop reads block.count terms that the
    // expectations do not describe.
    ASSERT_EQ(block.count, expected.count) << where;

    // Scan state: zeroPlace and zeroValue keep the last zero-frequency term seen and zeroCount
    // counts them; firstCosine and lastCosine are 0-based indices that stay -1 until a term with c
    // != 0 appears.
    int zeroPlace = 0;
    int zeroCount = 0;
    double zeroValue = 0;
    int firstCosine = -1;
    int lastCosine = -1;
    for (int i = 0; i < block.count; ++i) {
      const VsopTerm& term = block.terms[i];
      // Every amplitude must be positive, so any sign lives in the phase, which is why zeroValue
      // is derived from b.
      EXPECT_GT(term.a, 0) << where << " term " << i + 1;
      // c == 0 marks the zero-frequency term: cos(b + 0*t) is constant, so its phase alone fixes
      // the sign of A.
      if (term.c == 0) {
        ++zeroCount;
        zeroPlace = i + 1;
        // The phase is 0 (add A) or the printed pi (subtract A).
        EXPECT_TRUE(term.b == 0 || term.b == 3.14159265359) << where;
        // For example, Rvenus block 1 has A = 0.00000233998 with a phase of 3.14159265359 at place
        // 3, which yields -0.00000233998.
        zeroValue = term.b == 0 ? term.a : -term.a;
      } else {
        // Frequencies must be positive and phases must lie in [0, 2pi), so no listed term can be
        // stored folded or negated.
        EXPECT_GT(term.c, 0) << where << " term " << i + 1;
        EXPECT_GE(term.b, 0) << where << " term " << i + 1;
        EXPECT_LT(term.b, pi + pi) << where << " term " << i + 1;
        // Only the first c != 0 term sets firstCosine, while lastCosine follows every one, so it
        // ends at the last cosine term even when a zero-frequency term comes after it.
        if (firstCosine < 0) firstCosine = i;
        lastCosine = i;
      }
    }
    // A zeroPlace of 0, as for Rvenus, Bjupiter and Rjupiter block 5, means the block may contain
    // no c == 0 term at all.
    if (expected.zeroPlace == 0) {
      EXPECT_EQ(zeroCount, 0) << where;
    } else {
      // Exactly one zero-frequency term is allowed; with two, zeroPlace would hold only the later
      // one.
      EXPECT_EQ(zeroCount, 1) << where;
      EXPECT_EQ(zeroPlace, expected.zeroPlace) << where;
      EXPECT_EQ(zeroValue, expected.zeroValue) << where;
    }
    // A block made only of zero-frequency terms leaves firstCosine at -1; this ASSERT prevents
    // block.terms[-1] from being read.
    ASSERT_GE(firstCosine, 0) << where;
    // The first cosine term must open the block or directly follow a leading zero-frequency term.
    // Lvenus block 0, whose constant comes first, expects index 1; Bvenus block 0, whose constant
    // is third, expects index 0.
    EXPECT_EQ(firstCosine, expected.zeroPlace == 1 ? 1 : 0) << where;
    expectTerm(block.terms[firstCosine], expected.first, where + " first cosine term");
    // Only the amplitude is tested for NaN, so a pinned last term needs a real a.
    if (!std::isnan(expected.last.a)) {
      expectTerm(block.terms[lastCosine], expected.last, where + " last cosine term");
    }
  }
}

// Names each instance after its series, for example
// Planets/SeriesTerms.BlocksMatchThePublishedListing/Lvenus.
INSTANTIATE_TEST_SUITE_P(Planets, SeriesTerms, ::testing::ValuesIn(seriesChecks),
                         [](const ::testing::TestParamInfo<SeriesCheck>& info) {
                           return std::string(info.param.name);
                         });

// The published check values: heliocentric l, b (radians) and r (au) at ten
// epochs from 2000 back to 1099.
TEST(VenusSeries, AuthorsCheckValues) {
  // Each row holds a julian day followed by l, b and r. Consecutive days are 36525 apart, one
  // julian century, so the ten rows span nine centuries.
  const testing::CheckRow rows[] = {
      {2451545.0, 3.1870221833, 0.0569782849, 0.7202129253},
      {2415020.0, 5.9749622238, -0.0591260014, 0.7274719359},
      {2378495.0, 2.5083656668, 0.0552309407, 0.7185473298},
      {2341970.0, 5.3115708036, -0.0455979904, 0.7283407528},
      {2305445.0, 1.8291359617, 0.0311394084, 0.7186375037},
      {2268920.0, 4.6495448744, -0.0145437542, 0.7273363753},
      {2232395.0, 1.1527504143, -0.0054100666, 0.7205428514},
      {2195870.0, 3.9850309909, 0.0222342485, 0.7247441174},
      {2159345.0, 0.4804699931, -0.0395505250, 0.7235430458},
      {2122820.0, 3.3145399295, 0.0505016053, 0.7215819783},
  };
  // The functions are passed in l, b, r order to match the columns of the rows.
  testing::expectCheckRows({Lvenus, Bvenus, Rvenus}, rows);
}

// Uses the same ten julian days as the Venus rows, with Mars's values.
TEST(MarsSeries, AuthorsCheckValues) {
  const testing::CheckRow rows[] = {
      {2451545.0, 6.2735389983, -0.0247779824, 1.3912076925},
      {2415020.0, 4.9942005211, -0.0271965869, 1.4218777705},
      {2378495.0, 3.8711855478, 0.0034969939, 1.5615140011},
      {2341970.0, 2.9166648690, 0.0280268149, 1.6584697082},
      {2305445.0, 2.0058210394, 0.0300702181, 1.6371997207},
      {2268920.0, 1.0050966939, 0.0066676098, 1.5123622690},
      {2232395.0, 6.0979760762, -0.0266794243, 1.3925964529},
      {2195870.0, 4.8193924948, -0.0255031923, 1.4208707215},
      {2159345.0, 3.6939294875, 0.0065885509, 1.5593802008},
      {2122820.0, 2.7367104344, 0.0295522719, 1.6571002307},
  };
  // As for Venus, the order is l, b, r.
  testing::expectCheckRows({Lmars, Bmars, Rmars}, rows);
}

// Uses the same ten julian days, with Jupiter's values.
TEST(JupiterSeries, AuthorsCheckValues) {
  const testing::CheckRow rows[] = {
      {2451545.0, 0.6334614186, -0.0205001039, 4.9653813154},
      {2415020.0, 4.0927527024, 0.0161446618, 5.3850276671},
      {2378495.0, 1.5255696771, -0.0043606936, 5.1318457604},
      {2341970.0, 4.8888943125, -0.0011098085, 5.1888133656},
      {2305445.0, 2.3348832684, 0.0140523907, 5.3439455032},
      {2268920.0, 5.7527666852, -0.0188346311, 5.0018007395},
      {2232395.0, 3.0889515350, 0.0231157947, 5.4491570191},
      {2195870.0, 0.3776503430, -0.0222448936, 4.9715071036},
      {2159345.0, 3.8455069137, 0.0185554473, 5.3896206945},
      {2122820.0, 1.2695066546, -0.0075335740, 5.1193587362},
  };
  testing::expectCheckRows({Ljupiter, Bjupiter, Rjupiter}, rows);
}

// Uses the same ten julian days, with Saturn's values.
TEST(SaturnSeries, AuthorsCheckValues) {
  const testing::CheckRow rows[] = {
      {2451545.0, 0.7980038761, -0.0401984149, 9.1838483715},
      {2415020.0, 4.6512836347, 0.0192701409, 10.0668531997},
      {2378495.0, 2.1956677359, 0.0104156566, 9.1043068639},
      {2341970.0, 5.8113963637, -0.0291472787, 9.7629994924},
      {2305445.0, 3.5217555199, 0.0437035058, 9.7571035629},
      {2268920.0, 0.8594235308, -0.0379350088, 9.0669212839},
      {2232395.0, 4.6913199264, 0.0146771898, 10.1065692994},
      {2195870.0, 2.2948875823, 0.0178533697, 9.1857599537},
      {2159345.0, 5.8660241564, -0.0333866503, 9.5927173940},
      {2122820.0, 3.5570108069, 0.0435371139, 9.8669939498},
  };
  testing::expectCheckRows({Lsaturn, Bsaturn, Rsaturn}, rows);
}

// The final step of each coordinate: the longitude reduced by trunc2 before
// it becomes degrees, the latitude in signed degrees, the radius vector as
// summed. t = -0.05 gives sums of both signs and longitudes beyond a turn.
TEST(PlanetSeries, FinalStepsByCoordinate) {
  // Pairs each body's series object with its three functions, so each final step can be rebuilt
  // from vsopSum.
  const struct {
    const char* name;
    // A reference to the series object the functions are built on, so both sides sum the same
    // terms.
    const VsopBody& series;
    testing::BodyFunctions f;
  } bodies[] = {
      {"Venus", venusSeries, {Lvenus, Bvenus, Rvenus}},
      {"Mars", marsSeries, {Lmars, Bmars, Rmars}},
      {"Jupiter", jupiterSeries, {Ljupiter, Bjupiter, Rjupiter}},
      {"Saturn", saturnSeries, {Lsaturn, Bsaturn, Rsaturn}},
  };
  // Each function must equal, bit for bit, the sum it is built on followed by exactly its final
  // step, at every t tried.
  for (const auto& body : bodies) {
    for (double t : {-0.05, 0.0, 0.0123}) {
      SCOPED_TRACE(std::string(body.name) + " t = " + std::to_string(t));
      // trunc2 acts on the radian sum before the factor 57.29577951308232 (180/pi) is applied.
      // Scaling first and reducing afterwards could round differently and fail this EXPECT_EQ.
      EXPECT_EQ(body.f.l(t), trunc2(vsopSum(body.series.l, t)) * 57.29577951308232);
      // No reduction is applied here, so a negative latitude sum stays negative in degrees.
      EXPECT_EQ(body.f.b(t), vsopSum(body.series.b, t) * 57.29577951308232);
      EXPECT_EQ(body.f.r(t), vsopSum(body.series.r, t));
      // The reduced longitude must land in [0, 360) degrees at every t tried.
      EXPECT_GE(body.f.l(t), 0);
      EXPECT_LT(body.f.l(t), 360);
    }
  }
}

// Venus at J2000.0, on 1992-12-20 0h TT, in 2100 and in 1500.
TEST(VenusSeries, WorkedValuesAtFourEpochs) {
  // t is in julian millennia from J2000.0, l and b are in degrees and r is in au.
  struct Case {
    double t, l, b, r;
  };
  // The first case is the J2000 check row converted to degrees: 3.1870221833 rad times 57.29577951
  // gives 182.6029203. The second t is -2568.5 days / 365250, which is julian day 2448976.5. The
  // values 0.1 and -0.5 are one century later and five centuries earlier.
  const Case cases[] = {
      {0.0, 182.6029203, 3.2646152, 0.7202129},
      {-0.0070321697467488, 26.1141196, -2.6206031, 0.7246017},
      {0.1, 20.5293427, -2.8504443, 0.7251496},
      {-0.5, 266.3992980, -0.8332957, 0.7273364},
  };
  // The tolerance of 0.5e-7 is half a unit in the seventh decimal, so each result must round to
  // the value written above.
  for (const Case& c : cases) {
    EXPECT_NEAR(Lvenus(c.t), c.l, 0.5e-7) << c.t;
    EXPECT_NEAR(Bvenus(c.t), c.b, 0.5e-7) << c.t;
    EXPECT_NEAR(Rvenus(c.t), c.r, 0.5e-7) << c.t;
  }
}

}  // namespace
}  // namespace talvenor
