/*
 * Checks the navigator's text screens by printing each one into a ScriptedConsole and searching
 * the captured text for exact lines. Each test starts from reducedRun, a RunState after one
 * reduction, changes only the fields its case depends on, and renders one screen: the observation
 * result, the renewed position, the ephemeris report, the final fix or the example. Every helper
 * call builds a fresh console, so one rendering's text never mixes with the next. Most cases step
 * a value across the threshold where a line changes its wording.
 */
#include "navigator/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "navigator/run.h"
#include "session.h"

namespace talvenor {
namespace {

using testing::contains;
using testing::ScriptedConsole;

// A run after one reduction, with values chosen for each case.
RunState reducedRun() {
  // Hc and Ho of 30.5 deg print as 30 deg 30.00'; gast 180 with sunRa 0 is the reference that the
  // equation-of-time cases move away from.
  RunState run;
  run.time = {2000, 1, 1, 12, 0, 0};
  run.sight.hc = 30.5;
  run.sight.ho = 30.5;
  run.sight.zn = 120;
  run.sight.gast = 180;
  run.sight.sunRa = 0;
  return run;
}

std::string resultScreen(const RunState& run) {
  ScriptedConsole s("");
  observationResultScreen(s.con, run);
  return s.printed();
}

std::string renewedScreen(const RunState& run) {
  ScriptedConsole s("");
  renewedPositionScreen(s.con, run);
  return s.printed();
}

// The single newline answers the pause that ephemerisReport takes when autoflag is unset; without
// it the report would read end of input.
std::string report(const RunState& run) {
  ScriptedConsole s("\n");
  ephemerisReport(s.con, run);
  return s.printed();
}

TEST(ResultScreen, InterceptLines) {
  RunState run = reducedRun();
  const struct {
    double intercept;
    const char* line;
  } cases[] = {
      {-3.40, " ==> Position =  -3.40 miles, away from star\n"},
      {-2500, " ==> Position = -2500.00 miles, away from star\n"},
      {0, " ==> Position =   0.00 miles closer to star\n"},
      {1998.99, " ==> Position = 1998.99 miles closer to star\n"},
      {1999.0, " ==> ???  Error in the measured values ??? \n"},
      {NAN, " ==> ???  Error in the measured values ??? \n"},
  };
  // The cases bracket the cut-off: 1998.99 still prints as a distance and 1999.0 or NaN give the
  // error line. A negative intercept reads "away from", while zero and positive read "closer to",
  // with no lower limit (-2500 prints).
  for (const auto& c : cases) {
    run.sight.intercept = c.intercept;
    EXPECT_TRUE(contains(resultScreen(run), c.line)) << c.intercept;
  }
}

// Observation 2 names the Sun instead of a star and cuts off lower, at 999 miles.
TEST(RenewedScreen, InterceptLinesSayFromTheSunAndStopAt999) {
  RunState run = reducedRun();
  run.observation = 2;
  const struct {
    double intercept;
    const char* line;
  } cases[] = {
      {-3.40, " ==> Position =  -3.40 miles, away from sun\n"},
      {998.99, " ==> Position = 998.99 miles closer to sun\n"},
      {999.0, " ==> ???  Error in the measured values ??? \n"},
  };
  for (const auto& c : cases) {
    run.sight.intercept = c.intercept;
    EXPECT_TRUE(contains(renewedScreen(run), c.line)) << c.intercept;
  }
  EXPECT_TRUE(contains(renewedScreen(run), " ~~~~~~~~~~~ [2.] Observation FINAL ~~~~~~~~ \n\n"));
}

TEST(ResultScreen, SignedAnglesAndBodyLines) {
  RunState run = reducedRun();
  // Both latitude parts carry the sign, while a longitude of 0 degrees keeps its minus only on the
  // minutes.
  run.latitude = {-49, -17.0};
  run.longitude = {0, -30.0};
  std::string screen = resultScreen(run);
  EXPECT_TRUE(contains(screen, " Latitude:  -49 deg -17.00' \n"));
  EXPECT_TRUE(contains(screen, " Longitude: 0 deg -30.00' \n"));
  EXPECT_TRUE(contains(screen, " Sext. calculat: Hc= 30 deg 30.00' SUN_0\n"));
  run.body = 3;
  EXPECT_TRUE(contains(resultScreen(run), " Sext. calculat: Hc= 30 deg 30.00' Moon_3\n"));
  run.body = 6;
  EXPECT_TRUE(contains(resultScreen(run), " Sext. calculat: Hc= 30 deg 30.00' Planet_6\n"));
  run.body = 8;
  run.star = 12;
  EXPECT_TRUE(contains(resultScreen(run), " Sext. calculat. Hc= 30 deg 30.00' Star_12\n"));
  // Body 9 drops the "Sext. calculat" label and prints Hc in degrees, minutes and seconds.
  run.body = 9;
  screen = resultScreen(run);
  EXPECT_FALSE(contains(screen, "Sext. calculat"));
  EXPECT_TRUE(contains(screen, "                 Hc= 30 deg 30' 0.00''\n"));
}

TEST(EphemerisReport, EquationOfTimeSigns) {
  RunState run = reducedRun();
  const struct {
    double gast;
    const char* line;
  } cases[] = {
      {359.875, " EoT= 0m -30.00s;"},  // -30 seconds: the seconds carry the sign
      {358.625, " EoT= -5m 30.00s;"},  // -5.5 minutes: the minutes carry it
      {0.25, " EoT= 1m 0.00s;"},
  };
  // With sunRa 0, the cases fit 4 minutes of time per degree of gast wrapped below 0: 359.875 is
  // -0.125 deg, so -30 s, and 358.625 is -1.375 deg, so -5.5 min.
  for (const auto& c : cases) {
    run.sight.gast = c.gast;
    EXPECT_TRUE(contains(report(run), c.line)) << report(run);
  }
}

TEST(EphemerisReport, BodyLines) {
  RunState run = reducedRun();
  run.sight.gha = 100.5;
  run.body = 5;
  EXPECT_TRUE(
      contains(report(run), " GHA of MARS = 100 deg 30' 0.00''\n GHA (dec.) = 100.50000000"));
  run.body = 8;
  run.star = 43;
  EXPECT_TRUE(contains(report(run), " GHA_STAR 43 > POLARIS= 100 deg 30.00'\n"));
  // Star 43 prints GHA in decimal minutes, star 12 in minutes and seconds; an SHA of -10 appears
  // as 350, taken into one turn.
  run.star = 12;
  run.sight.sha = -10;
  const std::string star = report(run);
  EXPECT_TRUE(contains(star, " GHA_STAR 12 > Altair= 100 deg 30' 0.00''\n"));
  EXPECT_TRUE(contains(star, " SHA (star)= 350 deg 0' 0.00'' \n"));
  EXPECT_TRUE(contains(star, " S_Correction= 0.00'; Index= 2.0' SDa=0.00'\n"));
  EXPECT_TRUE(contains(star, " HP= 0.00'[max:0.00]\n"));
  run.body = 9;
  const std::string centre = report(run);
  EXPECT_FALSE(contains(centre, "GHA of"));
  EXPECT_FALSE(contains(centre, "GHA_STAR"));
  EXPECT_TRUE(contains(centre, " GHA (dec.) = 100.50000000 deg \n"));
}

// -173 deg becomes 187 deg, and 187 / 15 = 12.4667 h, that is 12 h 28 m 0 s.
TEST(EphemerisReport, RightAscensionShownInOneTurn) {
  RunState run = reducedRun();
  run.sight.ra = -173.0;  // as a star's place leaves it
  const std::string text = report(run);
  EXPECT_TRUE(contains(text, " Rectascension = 187.00000000 deg \n"));
  EXPECT_TRUE(contains(text, " Rectascension = 12 hour 28 m 0.00 s\n"));
}

// Without autoflag the pause consumes the 'x', leaving EOF without the console having ended; with
// autoflag 1 the 'x' stays unread.
TEST(EphemerisReport, PauseOnlyWithoutAutoflag) {
  RunState run = reducedRun();
  ScriptedConsole s("x");
  ephemerisReport(s.con, run);
  EXPECT_FALSE(s.con.ended());
  EXPECT_EQ(s.con.readChar(), EOF);
  run.autoflag = 1;
  ScriptedConsole automatic("x");
  ephemerisReport(automatic.con, run);
  EXPECT_EQ(automatic.con.readChar(), 'x');
}

TEST(FinalResultScreen, RunTypedAsADistance) {
  RunState run = reducedRun();
  run.speed = -20;
  run.course = 128;
  run.jd1 = 2451545.0;
  // jd2 lies 3.25 hours after jd1; a negative speed is a distance, so 20 nm is printed, not 20
  // times 3.25.
  run.jd2 = 2451545.0 + 3.25 / 24;
  ScriptedConsole s("");
  finalResultScreen(s.con, run);
  EXPECT_TRUE(contains(s.printed(), " Tdif(hours)= 3.25 Dist(nm)= 20.00\n"));
  EXPECT_TRUE(contains(s.printed(), " Course(deg)= 128 Distance(nm)= 20.00\n"));
}

TEST(FinalResultScreen, FinalDisplacementAndIndependence) {
  RunState run = reducedRun();
  run.deviationDistance = 0.1;
  ScriptedConsole notFinal("");
  finalResultScreen(notFinal.con, run);
  EXPECT_TRUE(contains(notFinal.printed(), " ==> Approximate POSITION Fixed:\n"));
  EXPECT_FALSE(contains(notFinal.printed(), "This is FINAL"));

  // 0.1 is not final while 0.0999 is; one intersection error adds the two "not independent" lines.
  run.deviationDistance = 0.0999;
  run.intersectionErrorCount = 1;
  run.fixLatitude = {40, 26.31};
  run.fixLongitude = {-179, -58.5};
  ScriptedConsole final("");
  finalResultScreen(final.con, run);
  const std::string text = final.printed();
  EXPECT_TRUE(
      contains(text,
               " ==> FINAL POSITION Fixed:\n    Latitude  =   40 deg 26.31' \n"
               "    Longitude = -179 deg -58.50' \n This is FINAL POSITION, devi.< 1nm\n"
               " ??? Observations not independent ???\n ??? Result probably not good ???\n\n"));

  // With memory1's sextant at 89 deg 59', a deviation of 10.01 warns of the displacement and
  // exactly 10.0 does not.
  run.memory1.sextant = {89, 59.0};
  run.deviationDistance = 10.01;
  ScriptedConsole far("");
  finalResultScreen(far.con, run);
  EXPECT_TRUE(contains(far.printed(), " ?? Displacement too big, St. Hilaire?\n"));
  run.deviationDistance = 10.0;
  ScriptedConsole near("");
  finalResultScreen(near.con, run);
  EXPECT_FALSE(contains(near.printed(), "Displacement"));
}

// The example shows memory1's defaults, copied into the run's time, position and sextant, then
// waits for ENTER.
TEST(StartScreens, ExampleWithTheDefaults) {
  RunState run;
  run.time = run.memory1.time;
  run.latitude = run.memory1.latitude;
  run.longitude = run.memory1.longitude;
  run.sextant = run.memory1.sextant;
  ScriptedConsole s("");
  exampleScreen(s.con, run);
  EXPECT_TRUE(
      contains(s.printed(),
               " Talvenor by SEXTANT and CLOCK\n\n ~~~~~~~~~~~~+~~ E X A M P L E  ~~~~~~~~~~~~~ \n"
               " Year: 1989   Month: 10   Day: 19\n Time-UTC:  1 h 45 min 11 sec \n"
               " Latitude:  -49 deg -17.00' \n Longitude: 90 deg 38.00' \n"
               " Sextant viewed: Ha= 27 deg 2.10' \n Sextant calcul. Hc: 27 deg 3.40' \n"
               " => Position incorrect by:   5.60 miles \n => Azimut direction: 180.00 deg \n"));
  EXPECT_TRUE(contains(s.printed(), " \n            ... press ENTER to continue: \n"));
}

}  // namespace
}  // namespace talvenor
