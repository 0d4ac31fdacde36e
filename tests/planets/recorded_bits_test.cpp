// The twelve planet series and the planets' places at epochs from the year
// -1999 to 5999, bit for bit against values recorded from the plain form of
// norm2pi (one rounded addition of 2pi per turn). However negative angles are
// lifted, no result may move in its last bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/angles.h"
#include "planets/jupiter.h"
#include "planets/mars.h"
#include "planets/planet.h"
#include "planets/saturn.h"
#include "planets/venus.h"

namespace talvenor {
namespace {

// A calendar instant held as whole numbers, in the order that julday and planeteph take their date
// arguments, so each test can pass the fields straight through.
struct Date {
  int year, month, day, hour, minute, second;
};

// One epoch with its recorded outputs: each uint64_t is the IEEE-754 bit pattern of a double, so a
// change in only the last bit of a result shows up as a different word.
struct RecordedEpoch {
  Date date;
  double DeltaT;
  // Entry i is the expected output of series[i], so the order here must match the series table
  // below.
  std::uint64_t series[12];  // L, B, R of Venus, Mars, Jupiter, Saturn
  // Five words per body, at index (body - 4) * 5 + i, with i following the names in
  // PlanetPlacesUnchanged; for example, body 6's ra is place[13]. Within each epoch the gast words
  // at 2, 7, 12 and 17 are identical.
  std::uint64_t place[20];   // planeteph 4 to 7: dec, gha, gast, ra, hp
};

// clang-format off
const RecordedEpoch recorded[] = {
    {{-1999, 1, 1, 0, 0, 0}, 0,
     {0x4033934279509800ULL, 0xbff3ddc81d85ec18ULL, 0x3fe706ff26f0d6d5ULL, 0x406e6611e4a67c80ULL,
      0xbff54a8fe7ab272cULL, 0x3ff64c2ece3f675bULL, 0x40724fb0634bbc28ULL, 0xbff37e92f8402dcbULL,
      0x4013faca23fe175cULL, 0x40565c6988c19c10ULL, 0x3fdfc4007d638d5cULL, 0x40229beb16f64184ULL},
     {0xc03373de66ac829cULL, 0x4060865d3cc076e2ULL, 0x4054d603f41e9d07ULL, 0x407372525ea76bd1ULL,
      0x3fc3cbb2c344446dULL, 0xc0377c886a20a137ULL, 0x40681d06906896d8ULL, 0x4054d603f41e9d07ULL,
      0x406f4dfb69a6b7abULL, 0x3fb007ed7a1f379dULL, 0xc037a734f54aa20eULL, 0x4063257c37ab4720ULL,
      0x4054d603f41e9d07ULL, 0x407222c2e13203b2ULL, 0x3f9981bcbfc4355cULL, 0x40387abf187c6198ULL,
      0x4076159296bbc56eULL, 0x4054d603f41e9d07ULL, 0x40567fb9992f874dULL, 0x3f9209e0e5d3f969ULL}},
    {{-1999, 8, 17, 21, 13, 48}, 47000,
     {0x403b39f85cb1e000ULL, 0xbfea19e2e1932ba8ULL, 0x3fe7019104f5d8dbULL, 0x4030504a5e5f4c00ULL,
      0xbfb2e1f06bbc7f66ULL, 0x3ff9167021bb631bULL, 0x40739b75f5ca9558ULL, 0xbff77a49851bb141ULL,
      0x4013f100c5a58443ULL, 0x40585aa8ebc7ce80ULL, 0x3feb1fa13fce3f16ULL, 0x4022c755392cb454ULL},
     {0x403764261eb3cc7dULL, 0x40666a175e1038e0ULL, 0x4070b64d7ad774f9ULL, 0x405605072f3d6224ULL,
      0x3fc0afb00de87977ULL, 0x40330f0acaf59ecbULL, 0x406afdfc3d600f72ULL, 0x4070b64d7ad774f9ULL,
      0x4049ba7ae13b6a01ULL, 0x3fb88ca453243723ULL, 0xc0324fd51d0295a6ULL, 0x40734eb2320411c7ULL,
      0x4070b64d7ad774f9ULL, 0x4073e79b48d36332ULL, 0x3fa2c8fe6828dcfcULL, 0x40384c4990031ea9ULL,
      0x4064c6c5c7fb44acULL, 0x4070b64d7ad774f9ULL, 0x40594baa5b674a8bULL, 0x3f8d3bfe55a35385ULL}},
    {{-500, 3, 1, 12, 0, 0}, 17190,
     {0x4076640bda453840ULL, 0xc00664c1e788bed4ULL, 0x3fe72ba866e505a2ULL, 0x40723dcdf7e53b60ULL,
      0xbffda4348fa71029ULL, 0x3ff627f6932c79c3ULL, 0x40583d20f6017c70ULL, 0x3fe117bbf4f163a3ULL,
      0x401544fe389511fbULL, 0x40514763402b1500ULL, 0xbfef82bc8c05460fULL, 0x4021f91a05acacc0ULL},
     {0xc01c432889a1b612ULL, 0x4075aaadba070f98ULL, 0x4074d68851d6b6bfULL, 0x4075abda97cfa727ULL,
      0x3fb62c2408d51c65ULL, 0xc03313a6f6963e6cULL, 0x403487be824f2550ULL, 0x4074d68851d6b6bfULL,
      0x40738e0c69b1c46aULL, 0x3fb0e8ce2bfebbcfULL, 0x40384c957cab23c8ULL, 0x406edb9df38c6cb9ULL,
      0x4074d68851d6b6bfULL, 0x4055a2e56042018aULL, 0x3f9ecef51dbfb591ULL, 0x4034036b401c0a25ULL,
      0x4071097981149440ULL, 0x4074d68851d6b6bfULL, 0x404e6876861113f9ULL, 0x3f90b65ae20b3819ULL}},
    {{1000, 6, 21, 18, 45, 30}, 1570,
     {0x4071eddaa7496d40ULL, 0xc0011b7ac4df98e7ULL, 0x3fe74fd4e3df6fceULL, 0x406765d2f82cacc0ULL,
      0x3ff0e6a86020a4e0ULL, 0x3ff9b714eb4e276eULL, 0x40719ceea8e02adcULL, 0xbfd16a01eab60a39ULL,
      0x40148b4570b3b586ULL, 0x404d8ee87efee238ULL, 0xbffcfa55ba13bedfULL, 0x4022006fd375f768ULL},
     {0x4031668f2c2162a4ULL, 0x4060146706bd9e60ULL, 0x406899710bdc4561ULL, 0x40510a140a3d4e01ULL,
      0x3fdba34c7dfaaf33ULL, 0x4025afd8dfcba381ULL, 0x4044257035ff41bcULL, 0x406899710bdc4561ULL,
      0x40639014fe5c74f2ULL, 0x3fb40e7d2b559df7ULL, 0xc037393230f6d64eULL, 0x4071020fef30c218ULL,
      0x406899710bdc4561ULL, 0x4071caa896bd6099ULL, 0x3fa22e08c402ef84ULL, 0x40332b441fc0c0d6ULL,
      0x4060fe546f96d1dbULL, 0x406899710bdc4561ULL, 0x404e6c727115ce19ULL, 0x3f8e803b6fa354fdULL}},
    {{1800, 1, 1, 0, 0, 0}, 13.7,
     {0x40624509841f8d50ULL, 0x4009b58b1467de04ULL, 0x3fe6fed05ed0900dULL, 0x406bd18c697c0118ULL,
      0x3fc693e9cb886c17ULL, 0x3ff8f46db4e83783ULL, 0x4055e2591f1551b0ULL, 0xbfcf9c98ca67ef43ULL,
      0x4014878ccd481770ULL, 0x405f76e38ae7ffd0ULL, 0x3fe32bdcc6ae4a55ULL, 0x4022358cdf5851bcULL},
     {0xc02f0fd8f47c8324ULL, 0x406c8a11f94b65b7ULL, 0x4059197ebdb7eabcULL, 0x406d02ad65908fa7ULL,
      0x3fca95d07c731cceULL, 0xc034ea131a1ecf12ULL, 0x406b40ab60c95d27ULL, 0x4059197ebdb7eabcULL,
      0x406e4c13fe129837ULL, 0x3fb0bb18e27f65c1ULL, 0x40370d0647d8263eULL, 0x403059182f679fa0ULL,
      0x4059197ebdb7eabcULL, 0x40550338b1de02d4ULL, 0x3fa1f42833bd65a3ULL, 0x4032b861211d2554ULL,
      0x40748fafb997781aULL, 0x4059197ebdb7eabcULL, 0x40606d5febad052bULL, 0x3f923decf325cfe4ULL}},
    {{1989, 10, 19, 1, 45, 11}, 56.38,
     {0x4074b54a945512c2ULL, 0xc00a33b495c24cbeULL, 0x3fe74b4db00d7b30ULL, 0x40686b3de97ffe04ULL,
      0x3ff09bbde7f1e297ULL, 0x3ffa0b371e2fba3fULL, 0x405678ceb2cd6649ULL, 0xbfce6e83703293b1ULL,
      0x40147f7c9f994e6cULL, 0x4071be3984df0acdULL, 0x3fdac5b16f8d3a19ULL, 0x4024106cadda53a3ULL},
     {0xc0390a4884f9a5ecULL, 0x4064875f2bcae122ULL, 0x404ae86ebc0ea1a0ULL, 0x406f32bc8338c746ULL,
      0x3fc6c95882d9342fULL, 0xc01bc250792d5394ULL, 0x406af99da973a854ULL, 0x404ae86ebc0ea1a0ULL,
      0x4068c07e05900014ULL, 0x3facb6339478783eULL, 0x4036c19014a4368fULL, 0x407382fd6b0819c2ULL,
      0x404ae86ebc0ea1a0ULL, 0x40596841b1e6e9c6ULL, 0x3f9f6bfba0cada3fULL, 0xc036c41be0281f0eULL,
      0x4060d4d1137608eeULL, 0x404ae86ebc0ea1a0ULL, 0x407172a54dc6cfbdULL, 0x3f8d31de83444f6fULL}},
    {{2000, 1, 1, 12, 0, 0}, 0,
     {0x4066d34b1f8c6889ULL, 0x400a1dee99812dd6ULL, 0x3fe70bfbfa066119ULL, 0x407677282b9bba23ULL,
      0xbff6b6fbe3cf67f3ULL, 0x3ff64262ff5485b5ULL, 0x404225b79ba3a63dULL, 0xbff2cb0950f784a4ULL,
      0x4013dc8ceb67a126ULL, 0x4046dc72d2d58692ULL, 0xc0026cf3de4b9a41ULL, 0x40225e215fae6577ULL},
     {0xc03272df729ab08cULL, 0x40444859206f2550ULL, 0x40718750287e2518ULL, 0x406dfc8a08e080dcULL,
      0x3fc07ddfdaa40cb4ULL, 0xc02a5d885edb6e1dULL, 0x40735f0d92331883ULL, 0x40718750287e2518ULL,
      0x4074a842964b0c95ULL, 0x3fb448fde01cea1fULL, 0x40213046d5530d0bULL, 0x4070096d69525038ULL,
      0x40718750287e2518ULL, 0x4037de2bf2bd4e02ULL, 0x3fa03d2a56b8856dULL, 0x40293ac2910c2321ULL,
      0x406e3621ff9677ccULL, 0x40718750287e2518ULL, 0x404361f94597498fULL, 0x3f9158639cdfe4ddULL}},
    {{2500, 12, 31, 23, 59, 59}, 0,
     {0x4073d340137bf0e0ULL, 0xc0068e04f68c3436ULL, 0x3fe74c2cba627537ULL, 0x40615101ae939d80ULL,
      0x3ffd7147320ea288ULL, 0x3ffa6017a063d82fULL, 0x40606cce51849dc8ULL, 0x3fe1c8a75c4e2d2bULL,
      0x40151c04729bc049ULL, 0x404b8567cc14dba4ULL, 0xc0019eba68456d14ULL, 0x402261734937cd0dULL},
     {0xc03627e95b90f549ULL, 0x4064517171425858ULL, 0x405928131dc31f21ULL, 0x4072a14c0ecf9b9cULL,
      0x3fb715b06a108c73ULL, 0x4014f0133ce91ddcULL, 0x4071d96bcc463918ULL, 0x405928131dc31f21ULL,
      0x4065e131f6551d60ULL, 0x3fc19281092678a6ULL, 0x4030092a9334f9d1ULL, 0x407400c515f115c5ULL,
      0x405928131dc31f21ULL, 0x4061927f62ff6406ULL, 0x3fa0cf22a22868dfULL, 0x402efbdfadced0fbULL,
      0x404a0766f802a234ULL, 0x405928131dc31f21ULL, 0x404848bf43839c0eULL, 0x3f919a147a7720b2ULL}},
    {{5999, 12, 31, 23, 59, 59}, 0,
     {0x4066c150b15c0600ULL, 0x400996f40cea60b5ULL, 0x3fe7079c126c6419ULL, 0x40716fc0af96f3c0ULL,
      0xbfe2a8a59a3bb7d1ULL, 0x3ff9c94ae6e20be0ULL, 0x4065436efc909de0ULL, 0x3fe076a70bae011eULL,
      0x4014c10e70eabaa0ULL, 0x403c020779a4a940ULL, 0xc0000b137f1a9979ULL, 0x4023b114a6cfe5beULL},
     {0xc03214c2927df324ULL, 0x406bbb630c5a4974ULL, 0x4059741bbea9351cULL, 0x406dfeaad2fa511aULL,
      0x3fc0659b6f9c1f37ULL, 0xc036fc7fa048c179ULL, 0x4066b3bea3ae827cULL, 0x4059741bbea9351cULL,
      0x407183279dd30c09ULL, 0x3facc94ff4ccb3f7ULL, 0x3fb8f2cc254fbb9dULL, 0x40718a886999815aULL,
      0x4059741bbea9351cULL, 0x4066a4fd0c2197d9ULL, 0x3f9e64032a9864a9ULL, 0x401a69221ecf722eULL,
      0x40541589c00d1848ULL, 0x4059741bbea9351cULL, 0x40357a47fa707350ULL, 0x3f8f50244a86b8e4ULL}},
};
// clang-format on

std::string hex(std::uint64_t bits) {
  // 24 bytes hold "0x", sixteen hex digits and the terminating null, which is 19 characters, with
  // room to spare.
  char text[24];
  // The zero padding in %016llx gives equal strings for equal bits and keeps leading zeros
  // visible; the cast makes the argument match %llx whatever type uint64_t is.
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// Compares bit patterns as strings rather than doubles. With this, +0.0 and -0.0 differ, a NaN
// matches a NaN with the same bits, and a failure prints both words in hex followed by the label
// and the decimal value.
void expectBits(double value, std::uint64_t bits, const std::string& what) {
  EXPECT_EQ(hex(std::bit_cast<std::uint64_t>(value)), hex(bits)) << what << " = " << value;
}

// Pairs a series function with the label used in its failure messages.
struct NamedSeries {
  const char* name;
  double (*f)(double);
};

// The test pairs series[i] with r.series[i], so this order (L, B, R of Venus, then Mars, Jupiter,
// Saturn) must match RecordedEpoch::series.
const NamedSeries series[12] = {
    {"Lvenus", Lvenus},     {"Bvenus", Bvenus},   {"Rvenus", Rvenus},     {"Lmars", Lmars},
    {"Bmars", Bmars},       {"Rmars", Rmars},     {"Ljupiter", Ljupiter}, {"Bjupiter", Bjupiter},
    {"Rjupiter", Rjupiter}, {"Lsaturn", Lsaturn}, {"Bsaturn", Bsaturn},   {"Rsaturn", Rsaturn},
};

// Evaluates all twelve series at every recorded epoch; each result must reproduce its recorded
// bits exactly.
TEST(RecordedBits, PlanetSeriesUnchanged) {
  for (const RecordedEpoch& r : recorded) {
    const Date& d = r.date;
    // Adds the year to every failure reported inside this iteration.
    SCOPED_TRACE("year " + std::to_string(d.year));
    // Turns the civil date into a julian day; only its integer seconds reach julday.
    const double jd = julday(d.year, d.month, d.day, d.hour, d.minute, d.second);
    // t counts millennia of 365250 days from julian day 2451545.0, after DeltaT seconds are added
    // as a fraction of a day. Julian day 2451545.0 with DeltaT 0 gives t = 0, and 365250 days
    // later gives t = 1. The two divisions in this order are part of what the bits record, since a
    // single division by 365250 may round differently.
    const double t = (jd + r.DeltaT / 86400 - 2451545.0) / 36525 / 10;
    // Each series is called once per epoch and compared through expectBits, with the series name
    // as the label.
    for (int i = 0; i < 12; ++i) expectBits(series[i].f(t), r.series[i], series[i].name);
  }
}

// Runs each of the four bodies through the whole planeteph chain at every epoch; all five outputs
// must keep their recorded bits.
TEST(RecordedBits, PlanetPlacesUnchanged) {
  // Labels in the same order as the five output pointers passed to planeteph below.
  const char* const names[5] = {"dec", "gha", "gast", "ra", "hp"};
  for (const RecordedEpoch& r : recorded) {
    const Date& d = r.date;
    SCOPED_TRACE("year " + std::to_string(d.year));
    // Body numbers 4 to 7 fill the twenty place words in consecutive blocks of five.
    for (int body = 4; body <= 7; ++body) {
      // Filled through the five pointers: index 0 receives dec and index 4 receives hp.
      double out[5];
      // DeltaT goes in as raw seconds here, unlike the series test, which converts it to days
      // itself before building t.
      planeteph(body, r.DeltaT, d.year, d.month, d.day, d.hour, d.minute, d.second, &out[0],
                &out[1], &out[2], &out[3], &out[4]);
      // Body 7's hp, for example, is compared with place[(7 - 4) * 5 + 4], which is place[19], the
      // last word of the row.
      for (int i = 0; i < 5; ++i)
        expectBits(out[i], r.place[(body - 4) * 5 + i],
                   "body " + std::to_string(body) + " " + names[i]);
    }
  }
}

}  // namespace
}  // namespace talvenor
