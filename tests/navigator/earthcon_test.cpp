/*
 * Checks the earth-conditions screen, which offers Delta-T, temperature and pressure for a year
 * and lets the user keep, zero or edit them. The show helper runs earthcon once on scripted input
 * and returns the three results with the printed text. screen builds the exact screen expected. An
 * EarthconMemory passed to several show calls in one test carries an edit over to later years.
 */
#include "navigator/earthcon.h"

#include "core/deltat.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;
using testing::TempWorkDir;

struct Shown {
  double deltaT, temperature, pressure;
  std::string printed;
};

// The memory is taken by reference, so a Delta-T set in one call is what later calls offer.
Shown show(EarthconMemory& memory, int year, const std::string& input, double t = 15.0,
           double p = 1013.25) {
  ScriptedConsole s(input);
  Shown r{};
  earthcon(s.con, memory, year, t, p, &r.deltaT, &r.temperature, &r.pressure);
  r.printed = s.printed();
  return r;
}

std::string screen(const std::string& deltaLine, const std::string& extra = "",
                   const std::string& t = "15.0", const std::string& p = "1013.2") {
  // The 40 line ends come before the text; the defaults print with one decimal, so 1013.25 shows
  // as 1013.2.
  return " " + std::string(40, '\n') +
         "  The following STANDARD CONDITIONS should only\n"
         "  be modified, if alternative parameters\n"
         "  are known with sufficient precision!\n\n"
         "  **********> EARTH-CONDITIONS <****************\n" +
         deltaLine + extra + "    Temperature = " + t + " deg Celsius \n    Pressure    = " + p +
         " hPa. \n  **********************************************\n\n"
         "       To modify, enter 1, else press RETURN:\n###>    Input: ";
}

TEST(Earthcon, ProposesTheModelValueAndKeepsItOnAnEmptyAnswer) {
  TempWorkDir dir;
  EarthconMemory memory;
  const Shown r = show(memory, 1989, "\n");
  EXPECT_EQ(r.printed, screen("    Delta_T=TT-UT1= 56.38 sec\n"));
  EXPECT_DOUBLE_EQ(r.deltaT, deltatime(1989));
  EXPECT_EQ(r.temperature, 15.0);
  EXPECT_EQ(r.pressure, 1013.25);
}

TEST(Earthcon, ProposesTheFileValueAndMarksExtrapolation) {
  TempWorkDir dir;
  EarthconMemory memory;
  // 2022 shows its value with no mark. 2023 and 3001 are marked extrapolated, and 3001 also gets
  // the Year>3000 note.
  EXPECT_EQ(show(memory, 2022, "\n").printed, screen("    Delta_T=TT-UT1= 69.28 sec\n"));
  EXPECT_EQ(show(memory, 2023, "\n").printed,
            screen("    Delta_T=TT-UT1= 69.15 sec (extrapolated!)\n"));
  const Shown far = show(memory, 3001, "\n");
  EXPECT_EQ(far.printed, screen("    Delta_T=TT-UT1= 3644.83 sec (extrapolated!)\n",
                                "    NOTE: Year>3000: year=3001\n"));
}

TEST(Earthcon, AnswersThatSetDeltaTToZeroForTheRun) {
  // 0.4, -1 and 0 each set Delta-T to 0, and the same memory then gives 0 again for 2010.
  for (const char* answer : {"0.4\n", "-1\n", "0\n"}) {
    TempWorkDir dir;
    EarthconMemory memory;
    EXPECT_EQ(show(memory, 1989, answer).deltaT, 0) << answer;
    const Shown later = show(memory, 2010, "\n");
    EXPECT_EQ(later.deltaT, 0);
    EXPECT_NE(later.printed.find("Delta_T=TT-UT1= 0.00 sec"), std::string::npos);
  }
}

TEST(Earthcon, AnswersThatChangeNothing) {
  // 2, 69 and -1.6 leave Delta-T at the model value for 1901, and memtime stays 0.
  for (const char* answer : {"2\n", "69\n", "-1.6\n"}) {
    TempWorkDir dir;
    EarthconMemory memory;
    const Shown r = show(memory, 1901, answer);
    EXPECT_DOUBLE_EQ(r.deltaT, -0.5456) << answer;
    EXPECT_EQ(memory.memtime, 0);
  }
}

TEST(Earthcon, AnAnswerThatIsNoNumberIsAskedAgain) {
  // A word, or two numbers, at the question: how to answer, and the question
  // again; 0 then sets Delta-T to 0, as typed alone.
  TempWorkDir dir;
  EarthconMemory memory;
  const Shown r = show(memory, 1989, "x\n1 2\n0\n");
  EXPECT_EQ(r.deltaT, 0);
  const std::string again =
      " ??? Type 1 to modify, 0 to set Delta-T to 0, or ENTER alone to keep them\n###>    Input: ";
  EXPECT_EQ(r.printed, screen("    Delta_T=TT-UT1= 56.38 sec\n") + again + again);
}

TEST(Earthcon, EditorLimitsAndRemembers) {
  TempWorkDir dir;
  EarthconMemory memory;
  // "1.4" opens the editor. 7000, -150 and -5 are held to 5999, -99 and 0, and the 5999 is then
  // offered for 2022.
  const Shown r = show(memory, 1989, "1.4\n7000\n-150\n-5\n\n");
  EXPECT_EQ(r.deltaT, 5999);
  EXPECT_EQ(r.temperature, -99);
  EXPECT_EQ(r.pressure, 0);
  // Each value that a limit changes is said so.
  EXPECT_NE(r.printed.find("Change following values or press ENTER:\n###> Delta_T =  [Default: "
                           "56.38 ] Input:  ??? Delta-T held to 5999 s\n###> Temperature =  "
                           "[Default: 15.0 ] Input:  ??? temperature held to -99 deg C\n>> temp "
                           "-99.0\n###> Pressure =  [Default: 1013.2 ] Input:  ??? pressure held "
                           "to 0 hPa\n>> press 0.0\n"),
            std::string::npos)
      << r.printed;
  EXPECT_EQ(show(memory, 2022, "\n").deltaT, 5999);

  EarthconMemory second;
  // -2000 is held to -999 and 2000.5 to 1999, while a pressure of 2000 is kept.
  const Shown s = show(second, 1989, "1\n-2000\n2000.5\n2000\n\n");
  EXPECT_EQ(s.deltaT, -999);
  EXPECT_EQ(s.temperature, 1999);
  EXPECT_EQ(s.pressure, 2000);
  EXPECT_NE(s.printed.find(" ??? Delta-T held to -999 s\n"), std::string::npos);
  EXPECT_NE(s.printed.find(" ??? temperature held to 1999 deg C\n"), std::string::npos);
  EXPECT_EQ(s.printed.find("pressure held"), std::string::npos);  // 2000 itself stays
}

TEST(Earthcon, EmptyEditKeepsTheValueShownForLaterYears) {
  TempWorkDir dir;
  EarthconMemory memory;
  // Empty answers in the editor keep the 1989 model value, which is then offered for 2020 in place
  // of that year's own value.
  const Shown r = show(memory, 1989, "1\n\n\n\n\n");
  EXPECT_DOUBLE_EQ(r.deltaT, deltatime(1989));
  EXPECT_DOUBLE_EQ(show(memory, 2020, "\n").deltaT, deltatime(1989));
}

TEST(Earthcon, NegativePressureShownAsItIsOfferedAsZero) {
  TempWorkDir dir;
  EarthconMemory memory;
  // The screen shows -5.0 hPa as passed in, but the editor offers 0.0, and an empty answer returns
  // 0.
  const Shown r = show(memory, 1989, "1\n\n\n\n\n", 15.0, -5.0);
  EXPECT_NE(r.printed.find("    Pressure    = -5.0 hPa. \n"), std::string::npos);
  EXPECT_NE(r.printed.find("###> Pressure =  [Default: 0.0 ] Input: "), std::string::npos);
  EXPECT_EQ(r.pressure, 0);
}

}  // namespace
}  // namespace talvenor
