// Runs the real talvenor binary on scripted standard input in a temporary
// working directory, and builds that input sight by sight.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "testsupport.h"

namespace talvenor::testing {

struct Session {
  std::string output;
  int status = -1;  // exit status, or -1 when the program did not exit normally
};

// Runs the program with `input` as standard input in the current working
// directory; gives up after `seconds`.
inline Session runProgram(const std::string& input, int seconds = 60) {
  writeFile("session-input.txt", input);
  const std::string command = "timeout " + std::to_string(seconds) +
                              " " TALVENOR_BINARY " < session-input.txt > session-output.txt 2>&1";
  const int raw = std::system(command.c_str());
  Session s;
  s.output = readFile("session-output.txt");
  if (raw != -1 && WIFEXITED(raw)) s.status = WEXITSTATUS(raw);
  return s;
}

// The answers of one observation pass, one line each; an empty field is an
// empty line, which keeps the default.
struct SightLines {
  std::string date{}, time{};
  std::string earth{};                  // observation 1: the earth-conditions answer
  std::string latitude{}, longitude{};  // observation 1
  std::string course{}, speed{};        // observation 2
  std::string body{};
  std::string star{};                            // for a star: the menu's answer (a pause follows)
  std::string indexCorrection{}, heightOfEye{};  // observation 1
  std::string sextant{};
};

// The keys of the first screens: no reset, and ENTER to go on.
inline std::string startLines() { return "\n\n"; }

// Lines the sessions look for: the last line of the credits, and the
// intercept of the README's first sight (the built-in defaults of
// observation 1).
inline constexpr const char* credits = "           --- END ---\n";
inline constexpr const char* readmeFirstIntercept =
    " ==> Position =  -6.19 miles, away from star\n";

// Observation 1 from the example screen's pause to the ephemeris report's
// pause, both included.
inline std::string observation1(const SightLines& s) {
  std::string in = "\n" + s.date + "\n" + s.time + "\n" + s.earth + "\n" + s.latitude + "\n" +
                   s.longitude + "\n" + s.body + "\n";
  if (!s.star.empty()) in += s.star + "\n\n";
  in += s.indexCorrection + "\n" + s.heightOfEye + "\n" + s.sextant + "\n";
  return in + "\n";
}

// Observation 1 alone: the first screens, the sight, 9 at its menu to stop,
// and ENTER at the credits.
inline std::string firstSightAndStop(const SightLines& s) {
  return startLines() + observation1(s) + "9\n\n";
}

// Observation 2 from its date to the ephemeris report's pause.
inline std::string observation2(const SightLines& s) {
  std::string in = s.date + "\n" + s.time + "\n" + s.course + "\n" + s.speed + "\n";
  if (!s.speed.empty() && s.speed[0] == '-') in += "\n";  // the distance line's pause
  in += s.body + "\n";
  if (!s.star.empty()) in += s.star + "\n\n";
  return in + s.sextant + "\n" + "\n";
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace talvenor::testing
