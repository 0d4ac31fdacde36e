#include "starmenu.h"

#include "catalog.h"

namespace talvenor {

namespace {

// A run of 38 empty lines clears the screen.
void clearScreen(Console& con) {
  for (int i = 0; i < 38; ++i) con.print("\n");
}

bool isStar(int n) { return n >= 0 && n < starCount; }

// A line that is no whole number is asked again; a number that names no
// star goes through the DUMMY entry.
constexpr const char* noStarTyped = " ??? Type the number of the star: 43";

// What a menu returns when the input ends before a valid choice was made.
int heldToStars(int fallback) {
  if (fallback < 0) return 0;
  if (fallback > starCount - 1) return starCount - 1;
  return fallback;
}

}  // namespace

int starlist(Console& con, int autoflag, int fallback) {
  // The re-run takes the default unread only when it is a star; otherwise the
  // navigator is asked, since nothing else could ever correct it.
  const bool reading = autoflag == 0 || !isStar(fallback);
  int offered = fallback;
  for (;;) {
    clearScreen(con);
    con.line(" *** STAR-CATALOG 0..57: ***");
    for (int i = 0; i < 20; ++i) {
      con.printf(" %-12s %-12s %-12s\n", starmenunames[i], starmenunames[i + 20],
                 starmenunames[i + 40]);
    }
    int choice = offered;
    con.printf(" ----------> Default-Star: %d \n", offered);
    con.print(" ==>  enter Number of Star:");
    if (reading) choice = parsenth(con, choice, noStarTyped);
    if (!isStar(choice)) {
      choice = dummyStar;
      offered = dummyStar;
    }
    con.printf(" - Star selected: %s\n", starmenunames[choice]);
    if (reading) pausx(con);
    if (choice != dummyStar) return choice;
    if (con.ended()) return heldToStars(fallback);
  }
}

int starlistx(Console& con, int autoflag, int fallback) {
  const auto accepted = [](int n) { return n >= 0 && n < starTableSize && n != dummyStar; };
  const bool reading = autoflag == 0 || !accepted(fallback);
  for (;;) {
    clearScreen(con);
    con.line("* * * * * * * * * * * *");
    con.line(" STAR-CATALOG 0..59:");
    for (int i = 0; i < starTableSize; ++i) {
      con.line(starnames[i]);
      if (i == 15 || i == 30 || i == 45) {
        con.line("  - press RETURN to continue");
        if (reading) con.pause();
        con.discardPending();
      }
    }
    con.line("");
    con.printf(" - Default-Star: %d \n", fallback);
    con.print(" ==>  enter Number of Star:");
    int choice = fallback;
    if (reading) choice = parsenth(con, choice, noStarTyped);
    if (choice < 0 || choice >= starTableSize) choice = dummyStar;
    con.printf(" - Star selected= %s\n", starnames[choice]);
    if (reading) pausx(con);
    if (choice != dummyStar) return choice;
    if (con.ended()) return heldToStars(fallback);
  }
}

}  // namespace talvenor
