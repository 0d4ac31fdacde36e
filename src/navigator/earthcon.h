// The EARTH-CONDITIONS screen: Delta-T, air temperature and air pressure of
// the run, proposed and, on request, edited.
#pragma once

namespace talvenor {

class Console;

// What the screen remembers from one showing to the next within a run: once
// the navigator has opened the editor or answered 0, the Delta-T then set is
// proposed whatever the year.
struct EarthconMemory {
  double DeltaT0 = 0;    // the Delta-T shown, edited and handed back
  double DeltaTmem = 0;  // the Delta-T remembered after an edit or the answer 0
  int memtime = 0;       // 1 from the first edit or answer 0 on
};

// Shows the screen for `year` with the temperature (deg C) and pressure (hPa)
// given, and hands back Delta-T (seconds), temperature and pressure. Delta-T
// is proposed from the Delta-T file for 2021 to 3000 and from the built-in
// model for other years and wherever the file gives no value.
void earthcon(Console& con, EarthconMemory& memory, int year, double temperature, double pressure,
              double* DeltaT, double* temperatureOut, double* pressureOut);

}  // namespace talvenor
