/*
 * Turns the run's state into the program's screens: fixed text screens, the result of one
 * observation, the ephemeris report, the renewed position after the run, and the final fix. Each
 * screen reads a const RunState, mostly its latest ReducedSight in run.sight, and writes through
 * the Console. Angles pass through one cxangle-based splitter and are printed either as degrees
 * and decimal minutes or as degrees, minutes and decimal seconds. Only ephemerisReport and
 * iterationScreen wait for ENTER, and the report skips its wait during the automatic re-run.
 */
#include "screens.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/bodies.h"
#include "core/console.h"
#include "core/format.h"
#include "core/sailing.h"
#include "run.h"
#include "stars/catalog.h"
#include "sun/eqtime.h"

namespace talvenor {

namespace {

// An angle split for display; every part carries the angle's sign.
struct Sexagesimal {
  int degrees;  // whole degrees (or hours)
  int minutes;  // whole minutes
  // These are minutes with their fraction, the form that dm() and the Ha/Hc lines print.
  double decimalMinutes;
  double seconds;  // decimal seconds
};

// This wraps cxangle and discards its rounded-minute and rounded-second outputs. Callers therefore
// see only degrees, whole minutes, decimal minutes and decimal seconds.
Sexagesimal split(double x) {
  Sexagesimal s{};
  int roundedMinutes, roundedSeconds;
  cxangle(x, &s.degrees, &s.minutes, &roundedMinutes, &roundedSeconds, &s.decimalMinutes,
          &s.seconds);
  return s;
}

// "D deg M' S.SS''": whole degrees, whole minutes and decimal seconds.
std::string dms(double x) {
  const Sexagesimal s = split(x);
  return formatText("%d deg %d' %.2f''", s.degrees, s.minutes, s.seconds);
}

// "D deg M.MM'": whole degrees and decimal minutes.
std::string dm(double x) {
  const Sexagesimal s = split(x);
  return formatText("%d deg %.2f'", s.degrees, s.decimalMinutes);
}

// The DegMin overload prints the stored parts directly, without cxangle, so an edited position
// appears exactly as stored.
std::string dm(DegMin angle) { return formatText("%d deg %.2f'", angle.degrees, angle.minutes); }

// The lines of a result screen from the position to Ho. The renewed-position
// screen shows the index correction to 0.01' and its altitudes one column
// further right.
void positionAndAltitudes(Console& con, const RunState& run, const std::string& latitude,
                          const std::string& longitude, bool renewed) {
  const ReducedSight& s = run.sight;
  con.printf(" Latitude:  %s \n", latitude.c_str());
  con.printf(" Longitude: %s \n", longitude.c_str());
  // The precision argument of %.*f switches the index correction between 0.1' and 0.01'.
  con.printf(" Index corr. Ic: %.*f'  Height of eye: %.2fm \n", renewed ? 2 : 1,
             run.indexCorrection, run.heightOfEye);
  // One extra space on the renewed screen moves the Hs, Ha and Ho values one column to the right.
  const char* gap = renewed ? "  " : " ";
  con.printf(" Sextant viewed:%sHs= %s\n", gap, dm(run.hs).c_str());
  con.printf(" Sextant appar.:%sHa= %s\n", gap, dm(s.ha).c_str());
  con.printf(" Sextant corr. :%sHo= %s\n", gap, dm(s.ho).c_str());
}

// The intercept and the azimuth: away from or closer to the body (named
// "star" or "sun" for every body), or an error from `errorFrom` miles on.
void interceptLines(Console& con, const ReducedSight& s, const char* bodyWord, double errorFrom,
                    const char* azimuthEnd) {
  // A negative intercept always prints as away, whatever its size. Only positive values are tested
  // against errorFrom: 1999 on the result screen, 999 on the renewed screen.
  if (s.intercept < 0)
    con.printf(" ==> Position = %6.2f miles, away from %s\n", s.intercept, bodyWord);
  else if (s.intercept < errorFrom)
    con.printf(" ==> Position = %6.2f miles closer to %s\n", s.intercept, bodyWord);
  else
    con.print(" ==> ???  Error in the measured values ??? \n");
  // The azimuth is printed even after the error line.
  con.printf(" ==> Azimut   = %6.2f degrees%s\n", s.zn, azimuthEnd);
}

}  // namespace

void titleScreen(Console& con) {
  skip(con, 25);
  con.line(" Talvenor by SEXTANT & CLOCK. V13");
  con.line(" ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ \n");
  con.line(" Determine position of a ship at sea");
  con.line(" using Sun or Moon, Planets or Stars.");
  con.line(" Date, TIME and SEXTANT-data required,");
  con.line(" and approximate estimates for the position.");
  con.line(" Estimated values for Longitude and Latitude");
  con.line(" expected in degrees and angular minutes,");
  con.line(" degrees positive for NORTH and EAST,");
  con.line(" negative for SOUTH and WEST.");
  con.line(" Two observations needed to determine position.");
  con.line("   ");
  con.line(" The values are entered one after the other");
  con.line(" but dont use leading zeroes.");
  con.line(" The program remembers the input-values.");
  con.line(" The following screen shows an example.");
  con.line("");
}

void exampleScreen(Console& con, const RunState& run) {
  const char* tildes = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ";
  skip(con, 25);
  con.line(" Talvenor by SEXTANT and CLOCK\n");
  con.line(" ~~~~~~~~~~~~+~~ E X A M P L E  ~~~~~~~~~~~~~ ");
  dateLine(con, run);
  timeLine(con, run);
  con.printf(" Latitude:  %s \n", dm(run.latitude).c_str());
  con.printf(" Longitude: %s \n", dm(run.longitude).c_str());
  // Ha, Hc and the offset are the fixed numbers 2.1, 3.4 and 5.6 beside the current sextant
  // degrees. Only the date, time, position and azimuth come from the run.
  con.printf(" Sextant viewed: Ha= %d deg %3.2f' \n", run.sextant.degrees, 2.1);
  con.printf(" Sextant calcul. Hc: %d deg %3.2f' \n", run.sextant.degrees, 3.4);
  con.printf(" => Position incorrect by: %6.2f miles \n", 5.6);
  con.printf(" => Azimut direction: %6.2f deg \n", run.azimuth);
  con.line(tildes);
  con.line(" (Thanks: Bretagnon & Francou, Kudryavtsev, IAU, FK5, UKHO)");
  con.line(tildes);
  con.line(" (3 files created: talvenor0x0,1,2.txt, for");
  con.line(" Delta-T in years >2020 see file ...0x0.txt)");
  con.line(" \n            ... press ENTER to continue: ");
}

void creditsScreen(Console& con) {
  con.line(" ");
  con.line(" Computations after J. Meeus, Astronomical");
  con.line(" Algorithms, 2nd ed., Willmann-Bell 1998. Data:");
  con.line(" Earth,Planets: VSOP87D; Stars: FK5-catalog.");
  con.line(" Almanac: HM Nautical Almanac Office, UKHO.");
  con.line(" Nutation Model IAU1980. Moon-precision:");
  con.line(" LEA-406b, S.M. Kudryavtsev, A&A 471 (2007);");
  con.line(" Delta-T: Stephenson, Morrison, Hohenkerk 2016;");
  con.line(" star places: FK5, Fricke et al. (1988).");
  con.line(" Precision about +- 1'',years 1800-2200,see:");
  con.line(" NASA-JPL-HORIZONS-prog., Mod:[DE441],USA");
  con.line(" ");
  con.line(" [Talvenor V13 by the Talvenor developers,]");
  con.line(" [December 2026]");
  con.line("\n           --- END ---");
}

void observationBanner(Console& con, const RunState& run, bool variant) {
  skip(con, 25);
  con.line(" Talvenor by SEXTANT and CLOCK ");
  con.printf(variant ? " ~~~~~~~~~~~ [%d.] Observation ~~~~~~~~~~~~~ \n\n"
                     : " ~~~~~~~~~~~ [%d.] Observation ~~~~~~~~~~~~~\n\n",
             run.observation);
}

// The example, observation and renewed screens all use this line, so they show the edited date of
// the current pass, not a remembered one.
void dateLine(Console& con, const RunState& run) {
  con.printf(" Year: %d   Month: %d   Day: %d\n", run.time.year, run.time.month, run.time.day);
}

void timeLine(Console& con, const RunState& run) {
  con.printf(" Time-UTC:  %d h %d min %d sec \n", run.time.hour, run.time.minute, run.time.second);
}

void observationResultScreen(Console& con, const RunState& run) {
  const ReducedSight& s = run.sight;
  observationBanner(con, run);
  dateLine(con, run);
  timeLine(con, run);
  positionAndAltitudes(con, run, dm(run.latitude), dm(run.longitude), false);
  // Hc with the body's tag: a star's number, or the body code.
  const Body& body = bodyOf(run.body);
  // A star tags Hc with its star number, another body with its body code. A body without a
  // resultTag gets no tagged line, but the dms line below prints in every case.
  const Sexagesimal hc = split(s.hc);
  if (body.ephemeris == Ephemeris::star)
    con.printf(" Sext. calculat. Hc= %d deg %3.2f' %s_%d\n", hc.degrees, hc.decimalMinutes,
               body.resultTag, run.star);
  else if (body.resultTag != nullptr)
    con.printf(" Sext. calculat: Hc= %d deg %3.2f' %s_%d\n", hc.degrees, hc.decimalMinutes,
               body.resultTag, run.body);
  con.printf("                 Hc= %s\n", dms(s.hc).c_str());
  interceptLines(con, s, "star", 1999, "");
  con.line(" ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
}

void ephemerisReport(Console& con, const RunState& run) {
  const ReducedSight& s = run.sight;
  con.line(" ... press ENTER to continue:");
  // During the automatic re-run (autoflag 1) the prompt still prints, but no pause is taken.
  if (run.autoflag == 0) con.pause();
  con.line(" EPHEMERIDES of celestial object");
  // The JDE shown is the one from the Sun's ephemeris, kept in sunJde, whichever body was reduced.
  con.printf(" ========== JDE = %15.7f ============\n", s.sunJde);
  const Body& body = bodyOf(run.body);
  const bool star = body.ephemeris == Ephemeris::star;
  // A body with a reportName prints its GHA under that name. A star without one prints its
  // catalogue name. Any other body gets no named GHA line.
  if (body.reportName != nullptr) {
    con.printf(" GHA of %s", body.reportName);
    con.printf(" = %s\n", dms(s.gha).c_str());
  } else if (star) {
    con.print(" GHA_STAR");
    con.print(starName(run.star));
    // Polaris alone is shown in degrees and decimal minutes instead of seconds.
    if (run.star == polaris)
      con.printf("= %s\n", dm(s.gha).c_str());
    else
      con.printf("= %s\n", dms(s.gha).c_str());
  }
  con.printf(" GHA (dec.) = %.8f deg \n", s.gha);
  con.printf(" LHA ship  = %s\n", dms(s.lha).c_str());
  con.printf(" Declination = %.8f deg\n", s.dec);
  con.printf(" Declination = %s\n", dms(s.dec).c_str());
  // Right ascension is brought into one turn before it is printed or split.
  const double ra = norm360(s.ra);
  con.printf(" Rectascension = %.8f deg \n", ra);
  // Dividing by 15 turns degrees into hours, and the same split gives hours, minutes and seconds.
  // Example: ra 202.5 deg is 13.5 h, shown as 13 hour 30 m 0.00 s.
  const Sexagesimal hours = split(ra / 15);
  con.printf(" Rectascension = %d hour %d m %.2f s\n", hours.degrees, hours.minutes, hours.seconds);
  // Only a star has an SHA, and it too is normalised before splitting.
  if (star) con.printf(" SHA (star)= %s \n", dms(norm360(s.sha)).c_str());
  con.printf(" GAST (appar. Sid.Time) = %.8f deg \n", s.gast);
  con.printf(" GAST = 'Aries'         =  %s \n", dms(s.gast).c_str());
  con.printf(" GMST  (mean Sid.Time)  =  %s \n", dms(run.gmst).c_str());
  // The equation of time: the minutes carry the sign, the seconds only when
  // the minutes are 0.
  const double e = equ_of_time(run.time.hour, run.time.minute, run.time.second, s.gast, s.sunRa);
  // equ_of_time takes the pass's time together with this reduction's GAST and the Sun's right
  // ascension.
  const int minutes = split(e).minutes;
  // Here 60 * e counts minutes, so subtracting the whole minutes leaves seconds. Example: minutes
  // -3 and e = -0.0525 give (-3.15 + 3) * 60 = -9, printed as 9s. Minutes 0 and e = -0.005 give
  // -18s, which keeps its sign.
  double seconds = (60 * e - minutes) * 60;
  if (minutes != 0) seconds = std::fabs(seconds);
  con.printf(" EoT= %dm %.2fs;   DELTA-T = %.2f sec(+-1)\n", minutes, seconds, run.DeltaT);
  // The values are multiplied by 3600 so that they print in seconds of arc.
  con.printf(" delta_psi=%.2f''; delta_eps=%.2f''\n", run.nutationLongitude * 3600,
             run.nutationObliquity * 3600);
  con.printf(" Ecliptic Obliquity eps=%.8f deg\n", run.trueObliquity);
  const Sexagesimal ha = split(s.ha);
  const Sexagesimal hc = split(s.hc);
  // Ho uses the degrees and minutes that reduceSight stored, not a fresh split.
  con.printf(" Sext.: Ha=%dd%.1f' Ho=%dd%.1f' Hcalc=%dd%.1f'\n", ha.degrees, ha.decimalMinutes,
             s.hoDegrees, s.hoMinutes, hc.degrees, hc.decimalMinutes);
  con.printf(" S_Correction= %.2f'; Index= %.1f' SDa=%.2f'\n", s.totalCorrection,
             run.indexCorrection, s.semiDiameter);
  // HP= shows the parallax correction that was applied, and max shows the horizontal parallax from
  // the ephemeris, both in minutes.
  con.printf(" Dip= %.2f' Refr= %.2f' HP= %.2f'[max:%.2f]\n", s.dip, s.refraction, s.parallax,
             s.hp);
  con.line(" Precision:+-1'',see: NASA-JPL 'HORIZONS'");
  con.line(" =============================================");
  con.line("        ... press ENTER to continue, or:");
}

void renewedPositionScreen(Console& con, const RunState& run) {
  const ReducedSight& s = run.sight;
  skip(con, 25);
  con.line(" Renewing Position 2 after sailing from Pos. 1");
  con.line(" Talvenor by SUN, SEXTANT and CLOCK ");
  con.printf(" ~~~~~~~~~~~ [%d.] Observation FINAL ~~~~~~~~ \n\n", run.observation);
  dateLine(con, run);
  timeLine(con, run);
  // The position shown is the dead-reckoning position of observation 2, not the edited one.
  positionAndAltitudes(con, run, dm(run.drLat), dm(run.drLon), true);
  con.printf(" Sextant calcul:  Hc= %s\n", dm(s.hc).c_str());
  // Velocity is what speedSailed derives from the course and the speed field, not the raw field.
  con.printf(" Course was: %5.0f  Velocity: %4.2f \n", run.course,
             speedSailed(run.course, run.speed));
  interceptLines(con, s, "sun", 999, "  ");
}

void finalResultScreen(Console& con, const RunState& run) {
  skip(con, 25);
  con.line("   Talvenor by  SEXTANT and CLOCK");
  con.line(" ~~~~~~~~~~~~~~~ FINAL RESULT ~~~~~~~~~~~~~");
  // The date and time come from memory2, while the Julian Day printed below is the latest
  // reduction's Sun JDE.
  const UtcDateTime& t = run.memory2.time;
  con.printf(" Year: %d   Month: %d   Day: %d\n", t.year, t.month, t.day);
  con.printf(" Time-UTC: %dh %dm %ds, delta_T: %.2f\n", t.hour, t.minute, t.second, run.DeltaT);
  con.printf(" JulianDay [incl.Del_T]= %.7f\n", run.sight.sunJde);
  con.printf(" Temperature= %.1fC  Pressure= %.1fhPa\n", run.temperature, run.pressure);
  const int* sun = run.sunrise;
  // The array is stored as rise h, m, set h, m, rise azimuth, set azimuth, twilight. The format
  // reorders it so that each time sits beside its azimuth.
  con.printf(" SUN_R/S(Az)=%dh%dm(%d) %dh%dm(%d) D~%dm\n", sun[0], sun[1], sun[4], sun[2], sun[3],
             sun[5], sun[6]);
  con.line(" MOON: high precision by LEA406b-tables.");
  // Example: jd2 - jd1 = 0.1375 days gives 3.3 hours.
  const double hours = (run.jd2 - run.jd1) * 24;
  const double speed = speedSailed(run.course, run.speed);
  const double distance = runDistance(run.jd1, run.jd2, speed);
  con.printf(" Tdif(hours)= %3.2f Dist(nm)= %2.2f\n", hours, distance);
  // A negative speedSailed result means the run was entered as a distance, so the line names a
  // distance and prints it as positive.
  if (speed >= 0)
    con.printf(" Course(deg)= %2.0f Veloc(knots)= %2.2f\n", run.course, speed);
  else
    con.printf(" Course(deg)= %2.0f Distance(nm)= %2.2f\n", run.course, -speed);
  // More than 8760 hours (365 × 24) either way only adds a warning; the fix is still printed.
  const int wholeHours = itrunc(hours);
  if (wholeHours > 8760 || wholeHours < -8760) con.line(" ??? Very large Time-Diff. ???");
  con.line("");
  con.line(" --> Deviation from last DR-Position");
  con.printf("    Distance = %5.1f nautical miles\n", run.deviationDistance);
  con.printf("    Direction= %5.1f degrees\n", run.deviationDirection);
  // The bound grows with the first sight's zenith distance in whole degrees. Example: a sextant
  // reading of 43 deg allows 10 * 47 = 470 nm.
  if (run.deviationDistance > 10.0 * std::fabs(90.0 - run.memory1.sextant.degrees))
    con.line(" ?? Displacement too big, St. Hilaire?");
  con.line("");
  // Below 0.1 nm of deviation the fix counts as final. Both headings print the same stored fix.
  const bool final = run.deviationDistance < 0.1;
  con.line(final ? " ==> FINAL POSITION Fixed:" : " ==> Approximate POSITION Fixed:");
  con.printf("    Latitude  = %4d deg %5.2f' \n", run.fixLatitude.degrees, run.fixLatitude.minutes);
  con.printf("    Longitude = %4d deg %5.2f' \n", run.fixLongitude.degrees,
             run.fixLongitude.minutes);
  if (final) con.line(" This is FINAL POSITION, devi.< 1nm");
  // Any intersection error counted during the run adds the independence warning below the fix.
  if (run.intersectionErrorCount != 0) {
    con.line(" ??? Observations not independent ???");
    con.line(" ??? Result probably not good ???");
  }
  con.line("");
}

void iterationScreen(Console& con) {
  skip(con, 25);
  con.line(" ITERATION started:");
  con.line(" Repeat all steps automatically, ");
  con.line(" by pressing ENTER.");
  con.line(" You may repeat the iteration several times,");
  con.line(" until there is no more change");
  con.line(" in the FINAL POSITION.\n");
  con.line(" ...now press ENTER to continue:");
  // Unlike ephemerisReport, this screen always waits for ENTER, even during the automatic re-run.
  con.pause();
}

}  // namespace talvenor
