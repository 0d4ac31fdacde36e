// The dialogues in which the navigator types the data of one observation.
// Each works on the driver's values; while the automatic re-run is on
// (run.autoflag), every screen and prompt is printed but nothing is read.
#pragma once

namespace talvenor {

class Console;
struct RunState;

void dateInput(Console& con, RunState& run);
void timeInput(Console& con, RunState& run);
// The screen that opens the position dialogues; also settles the sidereal
// time and nutation the ephemeris report shows.
void observationHeader(Console& con, RunState& run);
// False when the latitude typed lies beyond 90 degrees: the run ends.
bool positionInput(Console& con, RunState& run);
// False when dead reckoning fails: the run starts again.
bool deadReckoningInput(Console& con, RunState& run);
void bodyInput(Console& con, RunState& run);
void indexCorrectionInput(Console& con, RunState& run);
void heightOfEyeInput(Console& con, RunState& run);
void sextantInput(Console& con, RunState& run);

}  // namespace talvenor
