// The dialogues in which the navigator types the data of one observation.
// Each works on the driver's values; while the automatic re-run is on
// (run.autoflag), every screen and prompt is printed but nothing is read.
#pragma once

namespace talvenor {

class Console;
struct Run;

void dateInput(Console& con, Run& run);
void timeInput(Console& con, Run& run);
// The screen that opens the position dialogues; also settles the sidereal
// time and nutation the ephemeris report shows.
void observationHeader(Console& con, Run& run);
// False when the latitude typed lies beyond 90 degrees: the run ends.
bool positionInput(Console& con, Run& run);
// False when dead reckoning fails: the run starts again.
bool deadReckoningInput(Console& con, Run& run);
void bodyInput(Console& con, Run& run);
void indexCorrectionInput(Console& con, Run& run);
void heightOfEyeInput(Console& con, Run& run);
void sextantInput(Console& con, Run& run);

}  // namespace talvenor
