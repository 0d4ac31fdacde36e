#include "dialogues.h"

#include <cmath>

#include "core/angles.h"
#include "core/console.h"
#include "core/constants.h"
#include "core/sailing.h"
#include "core/valuelimits.h"
#include "run.h"
#include "screens.h"
#include "stars/starmenu.h"
#include "sun/nutation.h"

namespace talvenor {

namespace {

void deltaTLine(Console& con, const RunState& run) {
  con.printf(" Delta-T : %.2f sec\n", run.DeltaT);
}

// The position lines of a dialogue screen: "<label>D deg MM.MM' ", the
// minutes padded to five characters where `padded`.
void angleLine(Console& con, const char* label, DegMin angle, bool padded) {
  con.printf("%s%d deg %*.2f' \n", label, angle.degrees, padded ? 5 : 0, angle.minutes);
}

void positionLines(Console& con, const RunState& run, const char* latLabel, const char* lonLabel,
                   bool padded) {
  angleLine(con, latLabel, run.latitude, padded);
  angleLine(con, lonLabel, run.longitude, padded);
}

// The column names of a line of three whole numbers (the date or the time),
// the prompt with their defaults, and the three numbers typed on one line; a
// number left out keeps its default.
void threeNumbers(Console& con, int autoflag, const char* columns, const char* howTo, int* a,
                  int* b, int* c) {
  con.line(columns);
  con.printf(" [Default: %d %d %d ] Input: ", *a, *b, *c);
  parse4nth(con, autoflag, howTo, a, b, c);
}

// Reads an angle as degrees and minutes with the current value as default.
DegMin readAngle(Console& con, DegMin current, const char* howTo, double* degreesTyped) {
  double d, m;
  lies2(con, current.degrees, current.minutes, &d, &m, howTo);
  *degreesTyped = d;
  return {itrunc(d), m};
}

// The body's echo; after the star menu a star is echoed with its number.
void bodyEcho(Console& con, const RunState& run, bool withStarNumber) {
  const Body& b = bodyOf(run.body);
  if (b.ephemeris == Ephemeris::star && withStarNumber)
    con.printf(" => Star %d \n", run.star);
  else if (b.echo != nullptr)
    con.line(b.echo);
}

}  // namespace

void dateInput(Console& con, RunState& run) {
  UtcDateTime& t = run.time;
  observationBanner(con, run);
  con.printf("###> Year: %d   Month: %d   Day: %d\n", t.year, t.month, t.day);
  threeNumbers(con, run.autoflag, "                              Year Month Day",
               " ??? Type year, month and day as whole numbers: 1989 10 19 or 1989-10-19", &t.year,
               &t.month, &t.day);
  if (con.ended()) return;
  t.year = static_cast<int>(sayWhenHeld(con, t.year, limitYear(t.year), "year", ""));
  if (t.year <= 1499 || t.year > 2500) con.line(" Year outside the range of high precision!");
  if (t.year <= 1582) {
    con.line("\n Dates before 1582-OCT-5 are JULIAN calender");
    pausx(con);
  }
}

void timeInput(Console& con, RunState& run) {
  UtcDateTime& t = run.time;
  observationBanner(con, run);
  dateLine(con, run);
  con.printf("\n###> Time-UTC:  %d h %d min %d sec \n", t.hour, t.minute, t.second);
  threeNumbers(con, run.autoflag, "                          Hour Minute Second",
               " ??? Type hour, minute and second as whole numbers: 1 45 11 or 1:45:11", &t.hour,
               &t.minute, &t.second);
  if (con.ended()) return;
  con.printf(" Time-UTC: %d hour %d min %d sec\n", t.hour, t.minute, t.second);
}

void observationHeader(Console& con, RunState& run) {
  observationBanner(con, run);
  dateLine(con, run);
  timeLine(con, run);
  deltaTLine(con, run);
  const UtcDateTime& t = run.time;
  const double jd = julday(t.year, t.month, t.day, t.hour, t.minute, t.second);
  run.gmst = green0mean(jd);
  double meanObliquity;
  Nutation(julianCenturies(jd), &run.nutationLongitude, &run.nutationObliquity, &meanObliquity,
           &run.trueObliquity);
}

bool positionInput(Console& con, RunState& run) {
  const UtcDateTime& t1 = run.memory1.time;
  run.jd1 = julday(t1.year, t1.month, t1.day, t1.hour, t1.minute, t1.second);
  con.printf("\n###> Latitude:  %d deg %5.2f' \n", run.latitude.degrees, run.latitude.minutes);
  con.line("                            +-Degree Minute ");
  double typed;
  if (run.autoflag == 0) {
    run.latitude = readAngle(con, run.latitude,
                             " ??? Type degrees and minutes, negative for south: -49 17", &typed);
    if (con.ended()) return true;  // the driver ends the run
    run.lat1 = fromDegMin(run.latitude);
  }
  if (std::fabs(run.lat1) > 90) {
    con.printf("\n??? ERROR, Latitude=%f\n", run.lat1);
    pausx(con);
    return false;
  }
  observationBanner(con, run);
  dateLine(con, run);
  timeLine(con, run);
  deltaTLine(con, run);
  con.printf(" Latitude:  %d deg %5.2f' \n", run.latitude.degrees, run.latitude.minutes);
  con.printf("\n###>  Longitude: %d deg %5.2f' \n", run.longitude.degrees, run.longitude.minutes);
  con.line("                            +-Degree Minute");
  if (run.autoflag == 0) {
    run.longitude = readAngle(con, run.longitude,
                              " ??? Type degrees and minutes, negative for west: -90 38", &typed);
    run.lon1 = lim180(norm360(fromDegMin(run.longitude)));
  }
  return true;
}

bool deadReckoningInput(Console& con, RunState& run) {
  const UtcDateTime& t1 = run.memory1.time;
  const UtcDateTime& t2 = run.memory2.time;
  run.jd1 = julday(t1.year, t1.month, t1.day, t1.hour, t1.minute, t1.second);
  run.jd2 = julday(t2.year, t2.month, t2.day, t2.hour, t2.minute, t2.second);
  skip(con, 25);
  con.line(" ~~~ DEAD RECKONING Pos.2 from obs.1 ~~~\n");
  con.line(" To find position 2 by 'dead reckoning',");
  con.line(" give course-direction and velocity");
  con.line(" while sailing from pos-1 to pos-2:");
  con.line("");
  con.print(" Enter COURSE direction (degrees): \n ");
  con.printf("###> Default: [%5.2f]  ", run.course);
  if (run.autoflag == 0)
    run.course = parsefd(con, run.course, " ??? Type the course in degrees: 128 (due north: 360)");
  if (con.ended()) return true;  // the driver ends the run
  con.line("");
  con.line(" Now enter the velocity. ");
  con.line(" (If negative, it will be interpreted ");
  con.line(" as a distance [nm], not as a velocity)\n");
  con.print(" Enter VELOCITY (knots): \n ");
  con.printf("###> Default: [%5.2f]  ", run.speed);
  if (run.autoflag == 0) {
    run.speed = parsefd(
        con, run.speed,
        " ??? Type the speed in knots (15), or the distance as a negative number of miles (-48.9)");
    if (con.ended()) return true;
    if (run.speed < 0) {
      con.printf(" Dist between Pos1 and Pos2= %6.2f[nm]\n", -run.speed);
      pausx(con);
    }
  }
  // A course within a degree of north means no run. A run dropped for its
  // course is said so, and waits to be read, so that observation 2 can be
  // repeated with 360 for due north; the speed typed stays, to be offered
  // again. Every other speed or distance, however small, is sailed.
  if (run.autoflag == 0 && courseMeansNoRun(run.course) && run.speed != 0) {
    con.line(" ??? Course 0 means no run: for due north type 360");
    pausx(con);
  }
  // Sights typed later first are valid, but a second sight after 0 h UT
  // typed with the first sight's date comes out a day early: the navigator
  // is told, and waits to read it when asked. The run is named only when
  // one is sailed.
  const double speed = speedSailed(run.course, run.speed);
  if (run.jd2 < run.jd1) {
    const bool sailed = runDistance(run.jd1, run.jd2, speed) != 0;
    con.printf(" ??? Observation 2 lies %.2f hours before observation 1: %scheck the dates\n",
               (run.jd1 - run.jd2) * 24, sailed ? "run sailed back, " : "");
    if (run.autoflag == 0) pausx(con);
  }
  const int flag =
      verspos(run.jd1, run.jd2, speed, run.course, run.lat1, run.lon1, &run.lat2, &run.lon2);
  if (flag == runTooLong) con.line(" ??? ERROR- Distance too large");
  if (flag == runReachedPole) con.line(" ??? ERROR- Latitude > 89 deg");
  if (flag != runReckoned) {
    con.line(" press ENTER to restart!");
    con.pause();
    return false;
  }
  run.latitude = toDegMin(run.lat2);
  run.longitude = toDegMin(run.lon2);
  return true;
}

void bodyInput(Console& con, RunState& run) {
  observationBanner(con, run);
  dateLine(con, run);
  timeLine(con, run);
  deltaTLine(con, run);
  if (run.observation == 1) {
    positionLines(con, run, " Latitude:  ", " Longitude: ", true);
  } else {
    con.printf(" Course: %2.2f  Velocity: %2.2f\n", run.course, speedSailed(run.course, run.speed));
    positionLines(con, run, " DR-Latitude:  ", " DR-Longitude: ", true);
  }
  skip(con, 25);
  con.printf(" ~~~~~~~~~~~ [%d.] Observation ~~~~~~~~~~~~~\n\n", run.observation);
  con.line(" Celestial object: Sun, Moon, Planet, Star?");
  con.line("");
  con.line(" 0=SUN lower rim,    1=UPPER rim of SUN");
  con.line(" 2=MOON lower rim,   3=UPPER rim of MOON");
  con.line(" 4=VENUS, 5=MARS 6=JUPITER 7=SATURN 8=*STAR*");
  con.line("");
  // A code outside 0 to 8 names no body: it is refused and asked again, as
  // a line that is no whole number is. The default always names one, so the
  // re-run and the end of input never come back here.
  const int offered = limitBodyCode(run.body);
  constexpr const char* noBody = " ??? No such body: type a number from 0 to 8";
  for (;;) {
    con.printf("###>  [Default: %d  ]   Input: ", offered);
    int typed = offered;
    parse4nth(con, run.autoflag, noBody, &typed);
    if (isBodyCode(typed)) {
      run.body = typed;
      break;
    }
    con.line(noBody);
  }
  bodyEcho(con, run, false);
  if (bodyOf(run.body).ephemeris == Ephemeris::star) {
    run.star = starlist(con, run.autoflag, run.star);
    run.memory().star = run.star;
  }
}

void indexCorrectionInput(Console& con, RunState& run) {
  skip(con, 25);
  con.printf(" ~~~~~~~~~~~ [%d.] Observation ~~~~~~~~~~~~~\n\n", run.observation);
  con.line(" SEXTANT-Data:");
  bodyEcho(con, run, true);
  con.printf("\n###> Index correction Ic: %.1f' \n", run.indexCorrection);
  con.line("                         +-Minutes ");
  con.printf(" [Default: %.1f  ] Input: ", run.indexCorrection);
  if (run.autoflag == 0) {
    run.indexCorrection = parsefd(con, run.indexCorrection,
                                  " ??? Type the index correction in minutes of arc: 2.0 or -1.5");
  }
}

void heightOfEyeInput(Console& con, RunState& run) {
  observationBanner(con, run, true);
  dateLine(con, run);
  timeLine(con, run);
  positionLines(con, run, " Latitude:  ", " Longitude: ", true);
  con.printf(" Index corr. Ic: %.1f'\n", run.indexCorrection);
  con.printf("\n###> Height of eye: %.2f m \n", run.heightOfEye);
  if (run.observation != 1) return;
  con.line("                         Meters ");
  con.printf(" [Default: %.2f  ] Input: ", run.heightOfEye);
  if (run.autoflag == 0) {
    const double typed =
        parsefd(con, run.heightOfEye, " ??? Type the height of eye in metres: 20 or 2.5");
    run.heightOfEye = sayWhenHeld(con, typed, limitHeightOfEye(typed), "height of eye", " m");
  }
}

void sextantInput(Console& con, RunState& run) {
  observationBanner(con, run, true);
  dateLine(con, run);
  timeLine(con, run);
  positionLines(con, run, " Latitude:  ", " Longitude: ", false);
  con.printf(" Indx corr. Ic: %.1f' Height of eye: %.1fm \n", run.indexCorrection, run.heightOfEye);
  con.printf("\n###> SEXTANT measurement: Hs= %d deg %3.2f'\n", run.sextant.degrees,
             run.sextant.minutes);
  con.line("                          +-Degrees  Min.");
  double degreesTyped = run.sextant.degrees;
  if (run.autoflag == 0) {
    run.sextant =
        readAngle(con, run.sextant, " ??? Type degrees and minutes: 27 2, or degrees alone: 27.5",
                  &degreesTyped);
  }
  run.hs = std::floor(degreesTyped + 0.00000001) + run.sextant.minutes / 60;
}

}  // namespace talvenor
