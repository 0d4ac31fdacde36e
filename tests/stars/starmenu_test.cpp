#include "stars/starmenu.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "stars/catalog.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;

// One showing of the menu up to its prompt, with the given default.
std::string menu(int offered) {
  return std::string(38, '\n') +
         " *** STAR-CATALOG 0..57: ***\n"
         " 0=Acamar     20=Canopus   40=Mirfak   \n"
         " 1=Achernar   21=Capella   41=Nunki    \n"
         " 2=Acrux      22=Deneb     42=Peacock  \n"
         " 3=Adhara     23=Denebola  43=Polaris  \n"
         " 4=Aldebaran  24=Diphda    44=Pollux   \n"
         " 5=Alioth     25=Dubhe     45=Procyon  \n"
         " 6=Alkaid     26=Elnath    46=Rasalhague\n"
         " 7=Al Na'ir   27=Eltanin   47=Regulus  \n"
         " 8=Alnilam    28=Enif      48=Rigel    \n"
         " 9=Alphard    29=Fomalhaut 49=Rigil Kent.\n"
         " 10=Alphecca  30=Gacrux    50=Sabik    \n"
         " 11=Alpheratz 31=Gienah    51=Schedar  \n"
         " 12=Altair    32=Hadar     52=Shaula   \n"
         " 13=Ankaa     33=Hamal     53=Sirius   \n"
         " 14=Antares   34=Kaus Aust 54=Spica    \n"
         " 15=Arcturus  35=Kochab    55=Suhail   \n"
         " 16=Atria     36=Markab    56=Vega     \n"
         " 17=Avior     37=Menkar    57=Zub.elgenu\n"
         " 18=Bellatrix 38=Menkent   58=DUMMY    \n"
         " 19=Betelgeus 39=Miaplacid             \n"
         " ----------> Default-Star: " +
         std::to_string(offered) + " \n ==>  enter Number of Star:";
}

// The echo of the star selected, and the pause after it with its prompt
// when the menu reads.
std::string echoUnread(const char* entry) {
  return std::string(" - Star selected: ") + entry + "\n";
}
std::string echo(const char* entry) { return echoUnread(entry) + testing::waitsForEnter; }

TEST(Starlist, EmptyLineTakesTheDefault) {
  ScriptedConsole s("\n\n");
  EXPECT_EQ(starlist(s.con, 0, 43), 43);
  EXPECT_EQ(s.printed(), menu(43) + echo("43=Polaris"));
  EXPECT_EQ(s.in.tellg(), 2);  // the answer and the pause
  EXPECT_FALSE(s.con.ended());
}

TEST(Starlist, AcceptedAnswers) {
  const struct {
    const char* line;
    int star;
    const char* entry;
  } cases[] = {
      {"0\n", 0, "0=Acamar"},
      {"57\n", 57, "57=Zub.elgenu"},
      {"12.0\n", 12, "12=Altair"},
      {"+49\n", 49, "49=Rigil Kent."},
      // Blanks and tabs alone are an empty line: the default.
      {" \n", 20, "20=Canopus"},
      {" \t \n", 20, "20=Canopus"},
      {"12 ,\n", 12, "12=Altair"},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(std::string(c.line) + "\n");
    EXPECT_EQ(starlist(s.con, 0, 20), c.star) << c.line;
    EXPECT_EQ(s.printed(), menu(20) + echo(c.entry)) << c.line;
  }
}

TEST(Starlist, PauseTakesAKeyWithTheRestOfItsLine) {
  // A key typed at the pause is not left for the next prompt.
  ScriptedConsole s("5\nxy\n12\n");
  EXPECT_EQ(starlist(s.con, 0, 20), 5);
  EXPECT_EQ(s.in.tellg(), 5);  // "5\n" and "xy\n"
}

// The line shown when a line is no whole number, and the prompt again.
const std::string askedAgain = " ??? Type the number of the star: 43\n ==>  enter Number of Star:";

TEST(Starlist, ALineThatIsNoWholeNumberIsAskedAgain) {
  // A word, two numbers, a fraction, a number larger than a navigator
  // types: the prompt asks again with the default unchanged, and the next
  // line is the answer.
  for (const char* answer : {"a", "12,30", "12 30", "49;3", "12.5", "0.5", "1e7", "12abc"}) {
    ScriptedConsole s(std::string(answer) + "\n5\n\n");
    EXPECT_EQ(starlist(s.con, 0, 20), 5) << answer;
    EXPECT_EQ(s.printed(), menu(20) + askedAgain + echo("5=Alioth")) << answer;
  }
}

TEST(Starlist, RejectedAnswerShowsTheMenuAgainWithDefault58) {
  for (const char* answer : {"-1", "58", "59", "100", "999999", "1e5"}) {
    ScriptedConsole s(std::string(answer) + "\n\n5\n\n");
    EXPECT_EQ(starlist(s.con, 0, 20), 5) << answer;
    EXPECT_EQ(s.printed(), menu(20) + echo("58=DUMMY") + menu(58) + echo("5=Alioth")) << answer;
  }
}

TEST(Starlist, DefaultStays58UntilAStarIsTyped) {
  ScriptedConsole s("100\n\n\n\n7\n\n");
  EXPECT_EQ(starlist(s.con, 0, 20), 7);
  EXPECT_EQ(s.printed(), menu(20) + echo("58=DUMMY") + menu(58) + echo("58=DUMMY") + menu(58) +
                             echo("7=Al Na'ir"));
}

TEST(Starlist, InvalidDefaultIsRejectedOnAnEmptyLine) {
  for (int offered : {-3, 58, 59, INT_MIN, INT_MAX}) {
    ScriptedConsole s("\n\n3\n\n");
    EXPECT_EQ(starlist(s.con, 0, offered), 3) << offered;
    EXPECT_EQ(s.printed(), menu(offered) + echo("58=DUMMY") + menu(58) + echo("3=Adhara"));
  }
}

TEST(Starlist, AutoflagTakesTheDefaultWithoutReading) {
  ScriptedConsole s("5\n\n");
  EXPECT_EQ(starlist(s.con, 1, 49), 49);
  EXPECT_EQ(s.printed(), menu(49) + echoUnread("49=Rigil Kent."));
  EXPECT_EQ(s.in.tellg(), 0);
  EXPECT_FALSE(s.con.ended());
}

TEST(Starlist, AutoflagWithAnInvalidDefaultReadsTheNumber) {
  for (int offered : {-1, 58, 100}) {
    ScriptedConsole s("12\n\n");
    EXPECT_EQ(starlist(s.con, 1, offered), 12) << offered;
    EXPECT_EQ(s.printed(), menu(offered) + echo("12=Altair"));
    EXPECT_EQ(s.in.tellg(), 4);
  }
}

// At the end of the input the menu stops instead of showing itself for ever;
// the number it returns is always a star.
TEST(Starlist, EndOfInputStopsTheMenu) {
  const struct {
    const char* input;
    int autoflag;
    int offered;
    int star;
  } cases[] = {
      {"", 0, 58, 57},        {"", 0, -5, 0},   {"", 0, INT_MAX, 57}, {"100\n", 0, 10, 10},
      {"100\n\n", 0, 10, 10}, {"", 1, 100, 57}, {"", 0, 20, 20},      {"8\n", 0, 20, 8},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.input);
    EXPECT_EQ(starlist(s.con, c.autoflag, c.offered), c.star) << c.input << c.offered;
    EXPECT_TRUE(s.con.ended());
  }
}

// The older menu: all 60 long names, a pause after the entries 15, 30 and 45.
std::string listx(int offered) {
  std::string text = std::string(38, '\n') + "* * * * * * * * * * * *\n STAR-CATALOG 0..59:\n";
  for (int i = 0; i < 60; ++i) {
    text += starnames[i];
    text += '\n';
    if (i == 15 || i == 30 || i == 45) text += "  - press RETURN to continue\n";
  }
  return text + "\n - Default-Star: " + std::to_string(offered) + " \n ==>  enter Number of Star:";
}

std::string echoxUnread(const char* entry) {
  return std::string(" - Star selected= ") + entry + "\n";
}
std::string echox(const char* entry) { return echoxUnread(entry) + testing::waitsForEnter; }

TEST(Starlistx, ListPagesAndAnswer) {
  ScriptedConsole s("\nabc\n\n7\n\n");
  EXPECT_EQ(starlistx(s.con, 0, 5), 7);
  EXPECT_EQ(s.printed(), listx(5) + echox(" 7 > Al Na'ir"));
  EXPECT_FALSE(s.con.ended());
  EXPECT_EQ(s.in.tellg(), 9);  // the pause at 30 dropped the rest of "abc"
}

TEST(Starlistx, AcceptsTheBlankEntryAndRejectsTheRestKeepingTheDefault) {
  {
    ScriptedConsole s("\n\n\n59\n\n");
    EXPECT_EQ(starlistx(s.con, 0, 5), 59);
    EXPECT_EQ(s.printed(), listx(5) + echox(" "));
  }
  for (const char* answer : {"60", "58", "-1"}) {
    ScriptedConsole s(std::string("\n\n\n") + answer + "\n\n\n\n\n\n\n");
    EXPECT_EQ(starlistx(s.con, 0, 5), 5) << answer;
    EXPECT_EQ(s.printed(), listx(5) + echox(" 58 > DUMMY") + listx(5) + echox(" 5 > Alioth"));
  }
  // A line that is no whole number is asked again.
  ScriptedConsole s("\n\n\n7.5\n7\n\n");
  EXPECT_EQ(starlistx(s.con, 0, 5), 7);
  EXPECT_EQ(s.printed(), listx(5) + askedAgain + echox(" 7 > Al Na'ir"));
}

TEST(Starlistx, AutoflagReadsNothing) {
  ScriptedConsole s("1\n");
  EXPECT_EQ(starlistx(s.con, 1, 59), 59);
  EXPECT_EQ(s.printed(), listx(59) + echoxUnread(" "));
  EXPECT_EQ(s.in.tellg(), 0);
}

TEST(Starlistx, EndOfInputStopsTheList) {
  for (int offered : {58, 100, -2}) {
    ScriptedConsole s("");
    const int star = starlistx(s.con, 0, offered);
    EXPECT_GE(star, 0);
    EXPECT_LE(star, 57);
    EXPECT_TRUE(s.con.ended());
  }
  ScriptedConsole s("");
  EXPECT_EQ(starlistx(s.con, 1, 58), 57);
}

}  // namespace
}  // namespace talvenor
