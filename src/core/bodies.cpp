/*
 * A constant table of body entries indexed by body code, and the lookup that turns any int into an
 * entry.
 */
#include "bodies.h"

namespace talvenor {

namespace {

// The rows must stay in the order of the BodyCode values, because bodyOf indexes this array by the
// code itself.
constexpr Body bodies[] = {
    {Ephemeris::sun, Planet::none, 1, " => Sun lower rim", "SUN", "SUN"},
    {Ephemeris::sun, Planet::none, -1, " => Sun upper rim", "SUN", "SUN"},
    {Ephemeris::moon, Planet::none, 1, " => Moon lower rim", "MOON", "Moon"},
    {Ephemeris::moon, Planet::none, -1, " => Moon upper rim", "MOON", "Moon"},
    {Ephemeris::planet, Planet::venus, 0, " => Planet Venus", "VENUS", "Planet"},
    {Ephemeris::planet, Planet::mars, 0, " => Planet Mars", "MARS", "Planet"},
    {Ephemeris::planet, Planet::jupiter, 0, " => Planet Jupiter", "JUPITER", "Planet"},
    {Ephemeris::planet, Planet::saturn, 0, " => Planet Saturn", "SATURN", "Planet"},
    {Ephemeris::star, Planet::none, 0, " => Star (see catalog)", nullptr, "Star"},
};

constexpr Body sunCentre = {Ephemeris::sunCentre, Planet::none, 0, nullptr, nullptr, nullptr};

}  // namespace

const Body& bodyOf(int code) {
  constexpr int count = static_cast<int>(sizeof bodies / sizeof bodies[0]);
  // Any code out of range, such as -1 or 9, gets sunCentre, whose name pointers are all null.
  return code >= 0 && code < count ? bodies[code] : sunCentre;
}

}  // namespace talvenor
