/*
 * Runs the navigator's whole session as a state machine: runTalvenor calls step with the current
 * DriverState until EndScreen, and each step shows a screen or dialogue and returns the next
 * state. All steps share one RunState, where observation (1 or 2) picks which of the paired fields
 * (memory1/memory2, lat1/lat2, lon1/lon2) a pass works on. A pass starts from that observation's
 * record file, runs the input dialogues through sight reduction and writes the result back. After
 * observation 2 the running fix crosses both lines of position, and iteration reruns both passes
 * from the fix with autoflag set until the final menu.
 */
#include "driver.h"

#include "core/altitude.h"
#include "core/angles.h"
#include "core/console.h"
#include "core/deltat.h"
#include "core/records.h"
#include "core/sailing.h"
#include "core/textfile.h"
#include "dialogues.h"
#include "earthcon.h"
#include "run.h"
#include "screens.h"
#include "sun/suntime.h"

namespace talvenor {

namespace {

using State = DriverState;

// The record of an observation from the given values and the shared ones.
ObservationRecord recordOf(const RunState& run, int observation, const UtcDateTime& time,
                           DegMin latitude, DegMin longitude, int body, int star, DegMin sextant,
                           double intercept, double azimuth) {
  ObservationRecord r{};
  r.time = time;
  r.latitude = latitude;
  r.longitude = longitude;
  r.body = body;
  r.star = star;
  r.sextant = sextant;
  r.indexCorrection = run.indexCorrection;
  r.heightOfEye = run.heightOfEye;
  r.intercept = intercept;
  r.azimuth = azimuth;
  r.reserved = run.reserved;
  // The two line9 fields carry different pairs per observation: temperature and pressure for
  // observation 1, course and speed for observation 2, which is how passStart reads them back.
  const bool first = observation == 1;
  r.line9First = first ? run.temperature : run.course;
  r.line9Second = first ? run.pressure : run.speed;
  return r;
}

// The record of an observation from its remembered values.
ObservationRecord memoryRecord(const RunState& run, int observation) {
  // The intercept is the shared run.intercept, not a per-observation value, while the azimuth
  // comes from the chosen memory.
  const ObservationMemory& m = observation == 1 ? run.memory1 : run.memory2;
  return recordOf(run, observation, m.time, m.latitude, m.longitude, m.body, m.star, m.sextant,
                  run.intercept, m.azimuth);
}

// The record of the current observation from the values of the pass.
ObservationRecord currentRecord(const RunState& run, double intercept, double azimuth) {
  return recordOf(run, run.observation, run.time, run.latitude, run.longitude, run.body, run.star,
                  run.sextant, intercept, azimuth);
}

// The memory of the current observation takes the values of the pass.
void rememberCurrentValues(RunState& run) {
  // The azimuth is not copied here; observationResult sets it once the sight has been reduced.
  ObservationMemory& m = run.memory();
  m.time = run.time;
  m.latitude = run.latitude;
  m.longitude = run.longitude;
  m.body = run.body;
  m.star = run.star;
  m.sextant = run.sextant;
}

// The current latitude and longitude are always the split of the position
// the pass works with, so that what is shown, written and remembered is the
// position actually used.
void rebuildPosition(RunState& run) {
  const bool first = run.observation == 1;
  run.latitude = toDegMin(first ? run.lat1 : run.lat2);
  run.longitude = toDegMin(first ? run.lon1 : run.lon2);
}

// Restores time, body, star and sextant from the current observation's memory, but takes the
// position from lat1/lon1 or lat2/lon2 rather than from the memory's latitude and longitude.
void takeCurrentValues(RunState& run) {
  const ObservationMemory& m = run.memory();
  run.time = m.time;
  run.body = m.body;
  run.star = m.star;
  run.sextant = m.sextant;
  rebuildPosition(run);
}

// Only a run with autoflag 0 reads the record file; during iteration the values the iteration set
// stand. The record starts as the current values, so any field it lacks keeps its value. A record
// that wasRead accepts replaces the pass's values and memory; observation 1 also takes index
// correction, height of eye, temperature and pressure, observation 2 course and speed. An
// unreadable file is reported, and in the remaining case a record is created from the current
// values.
State passStart(Console& con, RunState& run) {
  takeCurrentValues(run);
  if (run.autoflag == 0) {
    // Fields the record does not hold keep the values they have.
    ObservationRecord r = currentRecord(run, run.intercept, run.memory().azimuth);
    const ReadResult read = readRecord(run.observation, r);
    if (read == ReadResult::cut) reportCut(con, run.observation);
    if (wasRead(read)) {
      run.time = r.time;
      run.latitude = r.latitude;
      run.longitude = r.longitude;
      run.body = r.body;
      run.star = r.star;
      run.sextant = r.sextant;
      rememberCurrentValues(run);
      const double lat = fromDegMin(r.latitude);
      const double lon = fromDegMin(r.longitude);
      if (run.observation == 1) {
        run.lat1 = lat;
        run.lon1 = lon;
        run.indexCorrection = r.indexCorrection;
        run.heightOfEye = r.heightOfEye;
        run.temperature = r.line9First;
        run.pressure = r.line9Second;
      } else {
        run.lat2 = lat;
        run.lon2 = lon;
        run.course = r.line9First;
        run.speed = r.line9Second;
      }
      run.intercept = r.intercept;
      run.azimuth = r.azimuth;
      run.reserved = r.reserved;
    } else if (read == ReadResult::unreadable) {
      reportUnreadable(con, run.observation);
    } else if (!createRecord(run.observation, r)) {
      reportUnwritable(con, run.observation);
    }
  }
  return State::ExampleScreen;
}

// The example screen is shown only for observation 1 and waits for a key only when input is read.
// Typed-ahead input is dropped before the dialogues, and the values are retaken because the menus
// can return here without passing through PassStart.
State exampleStep(Console& con, RunState& run) {
  if (run.observation == 1) {
    exampleScreen(con, run);
    if (run.autoflag == 0) con.pause();
  }
  con.discardPending();
  takeCurrentValues(run);
  return State::DateInput;
}

State earthConditions(Console& con, RunState& run) {
  // Temperature and pressure go in as the proposals and come back into the same fields; Delta-T is
  // set only here.
  earthcon(con, run.earthconMemory, run.time.year, run.temperature, run.pressure, &run.DeltaT,
           &run.temperature, &run.pressure);
  return State::PositionInput;
}

// Clears autoflag so input is read again; PassStart then rereads observation 1's record.
State restart(RunState& run) {
  run.autoflag = 0;
  run.observation = 1;
  return State::PassStart;
}

State sightReduction(Console& con, RunState& run) {
  Sight s{};
  s.time = run.time;
  s.DeltaT = run.DeltaT;
  s.body = run.body;
  s.star = run.star;
  // The reduction works on the double position of the observation, not on the degree-and-minute
  // split shown on screen.
  s.latitude = run.observation == 1 ? run.lat1 : run.lat2;
  s.longitude = run.observation == 1 ? run.lon1 : run.lon2;
  s.hs = run.hs;
  s.indexCorrection = run.indexCorrection;
  s.heightOfEye = run.heightOfEye;
  s.temperature = run.temperature;
  s.pressure = run.pressure;
  run.sight = reduceSight(con, s);
  // A sight that gives no altitude is shown nowhere and stored nowhere: the
  // run starts again from the records, as after the other errors.
  if (!isReduced(run.sight)) {
    con.line(" ??? ERROR- Sight cannot be reduced: check Ic, height of eye and Hs");
    con.line(" press ENTER to restart!");
    con.pause();
    return restart(run);
  }
  return State::ObservationResult;
}

State observationResult(Console& con, RunState& run) {
  observationResultScreen(con, run);
  const ReducedSight& s = run.sight;
  // The record is written before the values are remembered; a failed write is only reported and
  // the pass goes on.
  if (!writeRecord(run.observation, currentRecord(run, s.intercept, s.zn)))
    reportUnwritable(con, run.observation);
  rememberCurrentValues(run);
  run.memory().azimuth = s.zn;
  run.intercept = s.intercept;
  run.azimuth = s.zn;
  // fix1 keeps observation 1's position, intercept and azimuth as the first line of position for
  // runningFix.
  if (run.observation == 1) {
    run.fix1.time = run.time;
    run.fix1.latitude = run.latitude;
    run.fix1.longitude = run.longitude;
    run.fix1.intercept = s.intercept;
    run.fix1.azimuth = s.zn;
  }
  return State::EphemerisReport;
}

State observationMenu(Console& con, RunState& run) {
  const bool first = run.observation == 1;
  con.print(first ? " ### ENTER: 1=repeat  9=stop: " : " ### ENTER: 2=repeat[2.obs.] :");
  // With autoflag set no input is read: 2 after observation 1 and 3 after observation 2 take an
  // iteration straight to the running fix.
  int answer = 999;
  if (run.autoflag == 0) {
    answer = parsenth(con, 999,
                      first ? " ??? Type 1 to repeat, 9 to stop, or ENTER alone to go on"
                            : " ??? Type 2 to repeat, 1 for observation 1, 9 to stop, or ENTER "
                              "alone for the running fix");
  } else {
    answer = first ? 2 : 3;
  }
  if (con.ended()) return State::EndScreen;
  // A negative answer asks again.
  if (answer < 0) return State::ObservationMenu;
  if (first) {
    // An empty answer goes on: after observation 1 to observation 2, after observation 2 to the
    // running fix.
    if (answer == 999) answer = 2;
    // Observation 1 is repeated through ExampleScreen, which retakes its remembered values without
    // rereading the file.
    if (answer == 0 || answer == 1) return State::ExampleScreen;
    if (answer == 2) {
      run.observation = 2;
      return State::PassStart;
    }
    return State::EndScreen;
  }
  // For example, typing 1 here switches back to observation 1 and rereads its record, while 2
  // reruns observation 2 from its record.
  if (answer == 999) answer = 3;
  if (answer == 0) return State::ExampleScreen;
  if (answer == 1) {
    run.observation = 1;
    return State::PassStart;
  }
  if (answer == 2) return State::PassStart;
  if (answer == 3) return State::RunningFix;
  return State::EndScreen;
}

// A latitude at or beyond a pole where the fix is worked out: the run
// starts again once the navigator has seen the two latitudes.
State latitudeError(Console& con, RunState& run, double latitude1, double latitude2) {
  con.printf("\n ??? ERROR: calc. Latitude > 89: %f %f\n", latitude1, latitude2);
  con.line(" press ENTER to restart!");
  con.pause();
  return restart(run);
}

// Observation 1's position is advanced from jd1 to jd2 along course and speed to a dead-reckoning
// position, which replaces observation 2's position for the rest of the fix.
State runningFix(Console& con, RunState& run) {
  const double lat1 = run.fix1.latitude.degrees + run.fix1.latitude.minutes / 60;
  const double lon1 = run.fix1.longitude.degrees + run.fix1.longitude.minutes / 60;
  verspos(run.jd1, run.jd2, speedSailed(run.course, run.speed), run.course, lat1, lon1, &run.drLat,
          &run.drLon);
  run.lat2 = run.drLat;
  run.lon2 = run.drLon;
  run.latitude = toDegMin(run.drLat);
  run.longitude = toDegMin(run.drLon);

  // Observation 2 renewed at the dead-reckoning position; Ho stays.
  ReducedSight& s = run.sight;
  HcAz(run.drLat, run.drLon, s.dec, s.gha, &s.lha, &s.hc, &s.zn);
  // Intercept in minutes of arc: Ho 35.50 and Hc 35.40 degrees give (0.10) * 60 = 6.0.
  s.intercept = (s.ho - s.hc) * 60;
  renewedPositionScreen(con, run);
  run.memory2.azimuth = s.zn;
  run.intercept = s.intercept;
  run.azimuth = s.zn;

  Intersection& fix = run.fix;
  interceptPoints(run.drLat, run.drLon, run.fix1.intercept, run.fix1.azimuth, s.intercept, s.zn,
                  &fix);
  if (interceptPointAtPole(fix)) return latitudeError(con, run, fix.point1Lat, fix.point2Lat);
  intersectLines(run.fix1.azimuth, s.zn, &fix);
  // Lines that cross beyond a pole come from bad sights: no fix from them.
  if (intersectionAtPole(fix)) return latitudeError(con, run, fix.fixLat, fix.fixLat);
  // These two cases are reported and counted but do not stop the fix; the count is cleared after
  // the final result is shown.
  if (fix.intersectionCase == bothEastWest || fix.intersectionCase == parallelLines) {
    con.line("");
    con.printf("??? Error %d, bad intersection of position lines!\n", fix.intersectionCase);
    ++run.intersectionErrorCount;
    pausx(con);
  }
  run.fixLatitude = toDegMin(fix.fixLat);
  run.fixLongitude = toDegMin(fix.fixLon);
  const UtcDateTime& t2 = run.memory2.time;
  int* sun = run.sunrise;
  // Sunrise and related times are for observation 2's date at the fix.
  suntime(t2.year, t2.month, t2.day, fix.fixLon, fix.fixLat, &sun[0], &sun[1], &sun[2], &sun[3],
          &sun[4], &sun[5], &sun[6]);
  // The distance from the dead-reckoning position to the fix decides in finalMenu whether the fix
  // is final.
  deviation(run.drLat, run.drLon, fix, &run.deviationDistance, &run.deviationDirection);
  return State::FinalResult;
}

State finalMenu(Console& con, RunState& run) {
  // A fix less than 0.1 from the dead-reckoning position is final and no longer offers 4, though
  // typing 4 still iterates.
  const bool final = run.deviationDistance < 0.1;
  if (final) {
    run.memory2.latitude = run.fixLatitude;
    con.print(" ## ENTER: 1=restart, 9=stop:");
  } else {
    con.print(" ## ENTER: 1=restart, 4=iterate, 9=stop:");
  }
  // Cleared before asking so the menu reads input even at the end of an iteration.
  run.autoflag = 0;
  const int answer = parsenth(con, -1, " ??? Type 1 to restart, 4 to iterate or 9 to stop");
  if (con.ended()) return State::EndScreen;
  switch (answer) {
    // 0 works the running fix out again from the same values.
    case 0:
      return State::RunningFix;
    case 1:
      return restart(run);
    case 4:
      return State::Iteration;
    case 9: {
      // Observation 1's memory takes its working position, and the intercept and reserved written
      // to both records are zeroed.
      run.memory1.latitude = toDegMin(run.lat1);
      run.memory1.longitude = toDegMin(run.lon1);
      run.intercept = 0;
      run.reserved = 0;
      con.line("\n>> fixed: write talvenor0x1.txt ");
      if (!writeRecord(1, memoryRecord(run, 1))) reportUnwritable(con, 1);
      con.line(">> fixed: write talvenor0x2.txt ");
      if (!writeRecord(2, memoryRecord(run, 2))) reportUnwritable(con, 2);
      return State::EndScreen;
    }
    default:
      return State::FinalMenu;
  }
}

State iteration(Console& con, RunState& run) {
  // Set before anything else so every dialogue of the rerun prints without reading, up to
  // finalMenu.
  run.autoflag = 1;
  iterationScreen(con);
  // A new lat1/lon1 is worked out from the fix, course and speed between jd1 and jd2, and
  // observation 2's memory takes the fix.
  iterationStart(run.jd1, run.jd2, speedSailed(run.course, run.speed), run.course, run.fix.fixLat,
                 run.fix.fixLon, &run.lat1, &run.lon1);
  run.memory1.latitude = toDegMin(run.lat1);
  run.memory1.longitude = toDegMin(run.lon1);
  run.memory2.latitude = run.fixLatitude;
  run.memory2.longitude = run.fixLongitude;
  run.observation = 1;
  return State::PassStart;
}

State step(Console& con, RunState& run, State state) {
  switch (state) {
    case State::StartScreen:
      titleScreen(con);
      return State::ResetDialog;
    case State::ResetDialog:
      resetDialog(con);
      run.observation = 1;
      return State::PassStart;
    case State::PassStart:
      return passStart(con, run);
    case State::ExampleScreen:
      return exampleStep(con, run);
    case State::DateInput:
      dateInput(con, run);
      return State::TimeInput;
    case State::TimeInput:
      timeInput(con, run);
      run.memory().time = run.time;
      // Earth conditions are asked only in observation 1 with input being read; observation 2 asks
      // for the dead-reckoning position instead of the position.
      if (run.observation == 1 && run.autoflag == 0) return State::EarthConditions;
      return run.observation == 1 ? State::PositionInput : State::DeadReckoningInput;
    case State::EarthConditions:
      return earthConditions(con, run);
    case State::PositionInput:
      observationHeader(con, run);
      return positionInput(con, run) ? State::BodyInput : State::EndScreen;
    case State::DeadReckoningInput:
      observationHeader(con, run);
      // A failed dead reckoning starts over from observation 1's record, while an impossible
      // latitude ends the run.
      return deadReckoningInput(con, run) ? State::BodyInput : restart(run);
    case State::BodyInput:
      bodyInput(con, run);
      // Index correction is asked only in observation 1; observation 2 uses the same value.
      return run.observation == 1 ? State::IndexCorrectionInput : State::HeightOfEyeInput;
    case State::IndexCorrectionInput:
      indexCorrectionInput(con, run);
      return State::HeightOfEyeInput;
    case State::HeightOfEyeInput:
      // Brings the shown degree-and-minute position in line with lat1/lat2 as the position
      // dialogues left it.
      rebuildPosition(run);
      heightOfEyeInput(con, run);
      return State::SextantInput;
    case State::SextantInput:
      sextantInput(con, run);
      return State::SightReduction;
    case State::SightReduction:
      return sightReduction(con, run);
    case State::ObservationResult:
      return observationResult(con, run);
    case State::EphemerisReport:
      ephemerisReport(con, run);
      return State::ObservationMenu;
    case State::ObservationMenu:
      return observationMenu(con, run);
    case State::RunningFix:
      return runningFix(con, run);
    case State::FinalResult:
      finalResultScreen(con, run);
      run.intersectionErrorCount = 0;
      return State::FinalMenu;
    case State::FinalMenu:
      return finalMenu(con, run);
    case State::Iteration:
      return iteration(con, run);
    case State::EndScreen:
      break;
  }
  return State::EndScreen;
}

}  // namespace

int runTalvenor(Console& con) {
  RunState run;
  // A run killed in the instant of moving a file into place may have left
  // the complete file under a name of its own beside it.
  for (const char* file : {deltaTFileName, recordFileName(1), recordFileName(2)})
    removeLeftovers(file);
  // The Delta-T proposal is made for the year observation 1's memory holds when the run starts.
  delta0x(con, run.memory1.time.year);
  State state = State::StartScreen;
  while (state != State::EndScreen) {
    state = step(con, run, state);
    // When the input has ended nothing more is asked or written.
    if (con.ended()) state = State::EndScreen;
  }
  creditsScreen(con);
  pausx(con);
  return 0;
}

}  // namespace talvenor
