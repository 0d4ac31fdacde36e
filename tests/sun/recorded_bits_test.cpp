// The Earth's series and the Sun's place at epochs from the year -1999 to
// 5999, bit for bit against values recorded from the plain form of norm2pi
// (one rounded addition of 2pi per turn). However negative angles are lifted,
// no result may move in its last bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/angles.h"
#include "sun/earth.h"
#include "sun/sun.h"

namespace talvenor {
namespace {

// A civil date and clock time as passed to julday and suneph.
struct Date {
  int year, month, day, hour, minute, second;
};

// One epoch: its date, DeltaT in seconds, and the recorded bit patterns of the results, in the
// order the test reads them.
struct RecordedEpoch {
  Date date;
  double DeltaT;
  std::uint64_t earth[3];  // Learth, Bearth, Rearth
  std::uint64_t sun[7];    // suneph: dec, gha, gast, ra, hp, sd, jde
};

// clang-format off
const RecordedEpoch recorded[] = {
    {{-1999, 1, 1, 0, 0, 0}, 0,
     {0x40553236e5a74544ULL, 0x3ed469779d974dc7ULL, 0x3fef9e0d2367c968ULL},
     {0xc037d1a3fc46c43dULL, 0x406661d84dd0823cULL, 0x4054d603f41e9d07ULL, 0x40708494d61f6624ULL,
      0x3fc2fcd0c3a2678aULL, 0x40302ff81ef96f06ULL, 0x412e3d9700000000ULL}},
    {{-1999, 8, 17, 21, 13, 48}, 47000,
     {0x4073343f48010fdeULL, 0xbf0059b01a98d03eULL, 0x3feff6fd01c3d0b6ULL},
     {0x4032d4e03c4233a4ULL, 0x4061342f7e4c1ed3ULL, 0x4070b64d7ad774f9ULL, 0x4060386b7762cb1fULL,
      0x3fc2c7fc50af5b15ULL, 0x403002ee2ee1c98cULL, 0x412e3f61db6cd8f0ULL}},
    {{-500, 3, 1, 12, 0, 0}, 17190,
     {0x406372564e43ecf7ULL, 0xbf29f903ea35b6cfULL, 0x3ff005b429b7eda8ULL},
     {0xc0232dafd5e09758ULL, 0x40763fb99721df3fULL, 0x4074d68851d6b6bfULL, 0x407516cebab4d780ULL,
      0x3fc2bc049a84f2d4ULL, 0x402ff17494e8abf9ULL, 0x413779bd32eeeeefULL}},
    {{1000, 6, 21, 18, 45, 30}, 1570,
     {0x407131e36d946d94ULL, 0x3f234f14c7334e00ULL, 0x3ff0451f186682bdULL},
     {0x403778af404b68eaULL, 0x40594e2be31abed7ULL, 0x406899710bdc4561ULL, 0x4057e4b6349dcbebULL,
      0x3fc272fe8b595e32ULL, 0x402f74f241b6f47eULL, 0x413fd6504cbda12fULL}},
    {{1800, 1, 1, 0, 0, 0}, 13.7,
     {0x40591bfd32da6fdfULL, 0xbef0fb1eb8e72893ULL, 0x3fef768a742ed71cULL},
     {0xc0370e95a67dbc6eULL, 0x406661abeadfd1eaULL, 0x4059197ebdb7eabcULL, 0x40719589b9fe11baULL,
      0x3fc314a8d9ce7c5fULL, 0x4030444c02b4d47aULL, 0x4142258040053223ULL}},
    {{1989, 10, 19, 1, 45, 11}, 56.38,
     {0x4039a8a4fc88df97ULL, 0xbefe5c1895be1d3bULL, 0x3fefdf300c0609b6ULL},
     {0xc023d634eee6a07cULL, 0x406a41197942624dULL, 0x404ae86ebc0ea1a0ULL, 0x4069790235c1461bULL,
      0x3fc2d602babad8f6ULL, 0x40300ee31a563bf9ULL, 0x4142ace5496ee349ULL}},
    {{2000, 1, 1, 12, 0, 0}, 0,
     {0x4059182e9738b30cULL, 0xbf2dc7eb752a1716ULL, 0x3fef776b9d61d565ULL},
     {0xc037085112a8c109ULL, 0x407672df3ecf0694ULL, 0x40718750287e2518ULL, 0x40719470e9af1e84ULL,
      0x3fc31420513cd952ULL, 0x403043d79cbfe4d6ULL, 0x4142b42c80000000ULL}},
    {{2500, 12, 31, 23, 59, 59}, 0,
     {0x410607622276a9dcULL, 0x3f2e9246ee3b2bd2ULL, 0x3fef7b662f5bec95ULL},
     {0xc036fa0797ca8a69ULL, 0x40666f1c23f87ed4ULL, 0x405928131dc31f21ULL, 0x40719276b574885eULL,
      0x3fc311b70c1c41e0ULL, 0x403041c95fb4eb39ULL, 0x41441991bfff9ee9ULL}},
    {{5999, 12, 31, 23, 59, 59}, 0,
     {0x4135f9640cd5e305ULL, 0xbf19e87a32f029deULL, 0x3fefd9da3cdae120ULL},
     {0xc036945bb9bc3ed4ULL, 0x40669dae7be60ad6ULL, 0x4059741bbea9351cULL, 0x40718e2fb1b747dcULL,
      0x3fc2d92a70720089ULL, 0x40301193b2347b9bULL, 0x414dd9a13fff9ee9ULL}},
};
// clang-format on

std::string hex(std::uint64_t bits) {
  // Room for 0x, sixteen hex digits and the terminating NUL, with some to spare.
  char text[24];
  // The cast matches %llx whatever type std::uint64_t is on the platform.
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// Compares hex strings, not doubles, so that -0.0 against 0.0, or two NaNs with different
// payloads, still count as different, and a failure shows both patterns plus the value in decimal.
void expectBits(double value, std::uint64_t bits, const char* what) {
  EXPECT_EQ(hex(std::bit_cast<std::uint64_t>(value)), hex(bits)) << what << " = " << value;
}

// Every epoch is checked both through the three series directly and through the whole of suneph,
// so a one-bit change on either path is caught.
TEST(RecordedBits, EarthSeriesAndSunPlaceUnchanged) {
  for (const RecordedEpoch& r : recorded) {
    const Date& d = r.date;
    SCOPED_TRACE("year " + std::to_string(d.year));
    // julday takes the civil date and clock time; the series below need that instant shifted by
    // DeltaT.
    const double jd = julday(d.year, d.month, d.day, d.hour, d.minute, d.second);
    // Julian millennia of dynamical time from J2000: DeltaT seconds over 86400 become days, then
    // days over 36525 become centuries and over 10 millennia. For the year -1999 epoch with DeltaT
    // 47000 that adds about 0.544 day.
    const double t = (jd + r.DeltaT / 86400 - 2451545.0) / 36525 / 10;
    expectBits(Learth(t), r.earth[0], "Learth");
    expectBits(Bearth(t), r.earth[1], "Bearth");
    expectBits(Rearth(t), r.earth[2], "Rearth");

    // out follows suneph's argument order, which is also the order of sun[] and of names[].
    double out[7];
    suneph(r.DeltaT, d.year, d.month, d.day, d.hour, d.minute, d.second, &out[0], &out[1], &out[2],
           &out[3], &out[4], &out[5], &out[6]);
    // Names for the failure messages, one per recorded output.
    const char* const names[7] = {"dec", "gha", "gast", "ra", "hp", "sd", "jde"};
    for (int i = 0; i < 7; ++i) expectBits(out[i], r.sun[i], names[i]);
  }
}

}  // namespace
}  // namespace talvenor
