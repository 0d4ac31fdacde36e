/*
 * Builds the EARTH-CONDITIONS screen: it proposes a Delta-T, shows it with the given temperature
 * and pressure, and asks whether to keep, zero or edit them. The proposal comes from the memory
 * once memtime is 1, otherwise from the Delta-T file for 2021 to 3000 (the model where the file
 * has none) and from the model for other years. Answer 0 sets Delta-T to 0 and 1 opens the editor;
 * both set memtime, so later showings in the run propose that Delta-T. The results go back through
 * the three out pointers.
 */
#include "earthcon.h"

#include "core/angles.h"
#include "core/console.h"
#include "core/deltat.h"
#include "core/valuelimits.h"

namespace talvenor {

namespace {

// The editor of the three values; it stops where the input ends.
void editConditions(Console& con, EarthconMemory& memory, double* temp0, double* press0) {
  con.line("Change following values or press ENTER:");
  // Set on opening, so the remembered Delta-T is proposed later even if the input ends mid-edit.
  memory.memtime = 1;
  double value;
  con.print("###> Delta_T = ");
  lies1(con, 2, memory.DeltaT0, &value, " ??? Type Delta-T in seconds: 69.2");
  // Each value is offered with its current one as default and passed through its limit before it
  // is kept.
  memory.DeltaT0 = sayWhenHeld(con, value, limitDeltaT(value), "Delta-T", " s");
  memory.DeltaTmem = memory.DeltaT0;
  // Stopping here leaves temperature and pressure as they came in.
  if (con.ended()) return;
  con.print("###> Temperature = ");
  lies1(con, 1, *temp0, &value, " ??? Type the temperature in degrees Celsius: 15 or -2.5");
  *temp0 = sayWhenHeld(con, value, limitTemperature(value), "temperature", " deg C");
  if (con.ended()) return;
  con.printf(">> temp %.1f\n", *temp0);
  con.print("###> Pressure = ");
  // A negative pressure is offered as 0.
  lies1(con, 1, *press0 < 0 ? 0 : *press0, &value, " ??? Type the pressure in hPa: 1013.25");
  *press0 = sayWhenHeld(con, value, limitPressure(value), "pressure", " hPa");
  if (con.ended()) return;
  con.printf(">> press %.1f\n", *press0);
  pausx(con);
}

}  // namespace

void earthcon(Console& con, EarthconMemory& memory, int year, double temperature, double pressure,
              double* DeltaT, double* temperatureOut, double* pressureOut) {
  // Both the file and the model are consulted on every showing, even when the memory decides the
  // proposal, so their messages always appear.
  const std::optional<double> fromFile = deltaTFromFile(con, year);
  const double fromModel = deltatime(year, &con);
  // Where the file gives no value (its message has been shown), the model's
  // value is proposed rather than none at all.
  if (memory.memtime == 1)
    memory.DeltaT0 = memory.DeltaTmem;
  else if (year >= 2021 && year <= 3000)
    memory.DeltaT0 = fromFile.value_or(fromModel);
  else
    memory.DeltaT0 = fromModel;
  double temp0 = temperature;
  double press0 = pressure;

  con.print(" ");
  for (int i = 0; i < 39; ++i) con.print("\n");
  con.print("\n");
  con.line("  The following STANDARD CONDITIONS should only");
  con.line("  be modified, if alternative parameters");
  con.line("  are known with sufficient precision!\n");
  con.line("  **********> EARTH-CONDITIONS <****************");
  // Delta-T for years after 2022 is marked as extrapolated.
  if (year <= 2022)
    con.printf("    Delta_T=TT-UT1= %2.2f sec\n", memory.DeltaT0);
  else
    con.printf("    Delta_T=TT-UT1= %2.2f sec (extrapolated!)\n", memory.DeltaT0);
  if (year > 3000) con.printf("    NOTE: Year>3000: year=%d\n", year);
  con.printf("    Temperature = %.1f deg Celsius \n", temperature);
  con.printf("    Pressure    = %.1f hPa. \n", pressure);
  con.line("  **********************************************\n");
  con.line("       To modify, enter 1, else press RETURN:");
  con.print("###> ");

  // An empty answer keeps the sentinel: no choice.
  constexpr double noAnswer = 9999;
  double answer = noAnswer;
  lies1(con, -2, noAnswer, &answer,
        " ??? Type 1 to modify, 0 to set Delta-T to 0, or ENTER alone to keep them");
  // Rounds the typed number: 1 gives itrunc(1.5) = 1, 0.4 gives 0, and the empty answer 9999
  // matches neither case and keeps everything.
  const int choice = itrunc(answer + 0.5);
  if (choice == 0) {
    memory.DeltaT0 = 0;
    memory.DeltaTmem = 0;
    memory.memtime = 1;
  } else if (choice == 1) {
    editConditions(con, memory, &temp0, &press0);
  }
  *DeltaT = memory.DeltaT0;
  *temperatureOut = temp0;
  *pressureOut = press0;
}

}  // namespace talvenor
