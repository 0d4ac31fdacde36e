// The bodies a navigator can observe, one entry per body code: how the
// dialogues echo it and the screens name it, which limb the altitude
// correction adds the semi-diameter for, and which ephemeris (for a planet,
// which planet's series) gives its place. Every rule that depends on the kind
// of body reads this table.
#pragma once

namespace talvenor {

// The body codes: 0 Sun lower limb, 1 Sun upper limb, 2 Moon lower limb,
// 3 Moon upper limb, 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn, 8 a star.
enum BodyCode {
  SunLowerRim = 0,
  SunUpperRim = 1,
  MoonLowerRim = 2,
  MoonUpperRim = 3,
  Venus = 4,
  Mars = 5,
  Jupiter = 6,
  Saturn = 7,
  Star = 8,
};

// Which ephemeris gives a body's place, with its horizontal parallax and
// semi-diameter where it has them.
enum class Ephemeris {
  sun,        // the Sun's place, parallax and semi-diameter
  moon,       // the Moon's place, parallax; the correction forms its semi-diameter
  planet,     // a planet's place and parallax, called with the body code
  star,       // a catalogue star's place, called with the star number
  sunCentre,  // the Sun's place alone, without parallax and semi-diameter
};

// The planet whose series the planet ephemeris takes for a body code.
enum class Planet { none, venus, mars, jupiter, saturn };

struct Body {
  Ephemeris ephemeris;
  Planet planet;  // none unless the ephemeris is the planet's
  // +1 lower limb, -1 upper limb: the sign with which the semi-diameter is
  // added to the altitude; 0 for a body without one.
  int limbSign;
  const char* echo;        // the body dialogue's echo; nullptr for none
  const char* reportName;  // "GHA of <name>" in the ephemeris report; nullptr for none
  const char* resultTag;   // "<tag>_<number>" after Hc on the result screen; nullptr for none
};

// True for the codes 0 to 8, the bodies a navigator can choose.
constexpr bool isBodyCode(int code) { return code >= SunLowerRim && code <= Star; }

// The entry of a body code; every code outside 0 to 8 has the entry of the
// Sun's centre, which the screens do not name. The dialogues and the record
// files admit only the codes 0 to 8.
const Body& bodyOf(int code);

}  // namespace talvenor
