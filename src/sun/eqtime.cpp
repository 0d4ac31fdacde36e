#include "sun/eqtime.h"

#include "core/angles.h"
#include "core/constants.h"

namespace talvenor {

double equ_of_time(int hour, int minute, int second, double gast, double ra) {
  const double H = norm360(gast - ra);  // the Sun's Greenwich hour angle
  double e = H / 15 - (hour + minute / 60.0 + second / 3600.0);
  // Apparent solar time is the hour angle plus 12 hours.
  if (e > 0) {
    e = e - 12;
  } else if (e < 0) {
    e = e + 12;
  }
  // Clock times beyond 36 or below -12 hours.
  if (e > 24) e = e - 24;
  if (e < -24) e = e + 24;
  return e;
}

double zeitgleichung(double jde, double ra, double delta_psi, double eps) {
  const double tau = julianMillennia(jde);
  const double tau2 = tau * tau;
  const double tau3 = tau2 * tau;
  const double tau4 = tau3 * tau;
  const double tau5 = tau4 * tau;
  const double L0 = norm360(280.4664567 + 360007.6982779 * tau + 0.03032028 * tau2 + tau3 / 49931 -
                            tau4 / 15300 - tau5 / 2000000);
  return L0 - 0.0057183 - ra + delta_psi * cosd(eps);
}

}  // namespace talvenor
