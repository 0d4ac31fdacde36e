// The driver: the program from the title screen to the credits, as a state
// machine over the steps of the dialogue.
#pragma once

namespace talvenor {

class Console;

enum class DriverState {
  StartScreen,
  ResetDialog,
  PassStart,
  ExampleScreen,
  DateInput,
  TimeInput,
  EarthConditions,
  PositionInput,
  DeadReckoningInput,
  BodyInput,
  IndexCorrectionInput,
  HeightOfEyeInput,
  SextantInput,
  SightReduction,
  ObservationResult,
  EphemerisReport,
  ObservationMenu,
  RunningFix,
  FinalResult,
  FinalMenu,
  Iteration,
  EndScreen,
};

// Runs the whole dialogue on `con` in the current working directory, where
// the Delta-T file and the two record files are kept. When the input ends,
// the run ends at once with the credits. Returns the program's exit status.
int runTalvenor(Console& con);

}  // namespace talvenor
