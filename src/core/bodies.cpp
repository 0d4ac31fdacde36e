#include "bodies.h"

namespace talvenor {

namespace {

constexpr Body bodies[] = {
    {Ephemeris::sun, 1, " => Sun lower rim", "SUN", "SUN"},
    {Ephemeris::sun, -1, " => Sun upper rim", "SUN", "SUN"},
    {Ephemeris::moon, 1, " => Moon lower rim", "MOON", "Moon"},
    {Ephemeris::moon, -1, " => Moon upper rim", "MOON", "Moon"},
    {Ephemeris::planet, 0, " => Planet Venus", "VENUS", "Planet"},
    {Ephemeris::planet, 0, " => Planet Mars", "MARS", "Planet"},
    {Ephemeris::planet, 0, " => Planet Jupiter", "JUPITER", "Planet"},
    {Ephemeris::planet, 0, " => Planet Saturn", "SATURN", "Planet"},
    {Ephemeris::star, 0, " => Star (see catalog)", nullptr, "Star"},
};

constexpr Body sunCentre = {Ephemeris::sunCentre, 0, nullptr, nullptr, nullptr};

}  // namespace

const Body& bodyOf(int code) {
  constexpr int count = static_cast<int>(sizeof bodies / sizeof bodies[0]);
  return code >= 0 && code < count ? bodies[code] : sunCentre;
}

}  // namespace talvenor
