// The program's fixed screens and its result and report screens. They only
// format the driver's values (and split the equation of time and the run).
#pragma once

namespace talvenor {

class Console;
struct RunState;

void titleScreen(Console& con);
void exampleScreen(Console& con, const RunState& run);
void creditsScreen(Console& con);

// The separator, the banner and the observation line that open the screens of
// a pass; `variant` adds the blank the height-of-eye and sextant screens show.
void observationBanner(Console& con, const RunState& run, bool variant = false);
void dateLine(Console& con, const RunState& run);
void timeLine(Console& con, const RunState& run);

void observationResultScreen(Console& con, const RunState& run);
// Waits for ENTER unless the automatic re-run is on, then reports the place.
void ephemerisReport(Console& con, const RunState& run);
void renewedPositionScreen(Console& con, const RunState& run);
void finalResultScreen(Console& con, const RunState& run);
void iterationScreen(Console& con);

}  // namespace talvenor
