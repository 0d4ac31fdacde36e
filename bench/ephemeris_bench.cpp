// One call of each ephemeris routine at each benchmark epoch: suneph,
// mooneph, starseph (Sirius), and planeteph for each planet; the nutation
// (which reads its table on every call); and the reduction of a whole sight
// of the slowest bodies, Mars and Saturn (suneph, planeteph, altitude).
#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "core/console.h"
#include "navigator/reduction.h"
#include "epochs.h"
#include "moon/moon.h"
#include "planets/planet.h"
#include "stars/star.h"
#include "sun/nutation.h"
#include "sun/sun.h"

namespace talvenor::bench {
namespace {

// Swallows everything written to it.
class NullBuffer : public std::streambuf {
 protected:
  // Returns not_eof(c), so every single-character write reports success while nothing is stored,
  // and the stream never enters a failed state.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  // Claims all n characters were written, so bulk output costs only this call.
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// One slot for each output pointer the ephemeris routines fill; extra receives the last output of
// suneph and of starseph.
struct Place {
  double dec, gha, gast, ra, hp, sd, extra;
};

void sunBench(benchmark::State& state, Epoch e) {
  for (auto _ : state) {
    // A fresh Place on each iteration, passed to DoNotOptimize after the call, keeps the routine's
    // writes from being discarded as unused.
    Place p;
    suneph(e.DeltaT, e.year, e.month, e.day, e.hour, e.minute, e.second, &p.dec, &p.gha, &p.gast,
           &p.ra, &p.hp, &p.sd, &p.extra);
    benchmark::DoNotOptimize(p);
  }
}

void moonBench(benchmark::State& state, Epoch e) {
  // mooneph needs a Console: built once, on an empty input and a discarding output, its printing
  // costs formatting only and any read meets end of input at once.
  NullBuffer discard;
  std::ostream out(&discard);
  std::istringstream in;
  Console con(in, out);
  for (auto _ : state) {
    Place p;
    mooneph(con, e.DeltaT, e.year, e.month, e.day, e.hour, e.minute, e.second, &p.dec, &p.gha,
            &p.gast, &p.ra, &p.hp, &p.sd);
    benchmark::DoNotOptimize(p);
  }
}

void starBench(benchmark::State& state, Epoch e) {
  constexpr int sirius = 53;
  for (auto _ : state) {
    Place p;
    // The return value of starseph is kept alive as well as its outputs.
    benchmark::DoNotOptimize(starseph(sirius, e.DeltaT, e.year, e.month, e.day, e.hour, e.minute,
                                      e.second, &p.dec, &p.gha, &p.gast, &p.ra, &p.extra));
    benchmark::DoNotOptimize(p);
  }
}

void planetBench(benchmark::State& state, int body, Epoch e) {
  for (auto _ : state) {
    Place p;
    planeteph(body, e.DeltaT, e.year, e.month, e.day, e.hour, e.minute, e.second, &p.dec, &p.gha,
              &p.gast, &p.ra, &p.hp);
    benchmark::DoNotOptimize(p);
  }
}

void nutationBench(benchmark::State& state) {
  for (auto _ : state) {
    double dpsi, deps, eps0, eps;
    // The same argument on every iteration: this benchmark ignores the epochs and is registered
    // once.
    Nutation(-0.0137, &dpsi, &deps, &eps0, &eps);
    benchmark::DoNotOptimize(dpsi);
    benchmark::DoNotOptimize(eps);
  }
}

void sightBench(benchmark::State& state, int body, Epoch e) {
  NullBuffer discard;
  std::ostream out(&discard);
  std::istringstream in;
  Console con(in, out);
  // Value-initialised, then filled once outside the loop, so every iteration reduces the identical
  // sight and only reduceSight is timed.
  Sight s{};
  s.time = {e.year, e.month, e.day, e.hour, e.minute, e.second};
  s.DeltaT = e.DeltaT;
  s.body = body;
  s.latitude = 40.0;
  s.longitude = -20.0;
  s.hs = 30.0;
  s.indexCorrection = 0.0;
  s.heightOfEye = 10.0;
  s.temperature = 15.0;
  s.pressure = 1013.25;
  for (auto _ : state) benchmark::DoNotOptimize(reduceSight(con, s));
}

// The lambda runs during static initialisation, so the benchmarks are registered before the
// benchmark library's main runs; the bool exists only to force that call.
const bool registered = [] {
  benchmark::RegisterBenchmark("Nutation", nutationBench)->Unit(benchmark::kMicrosecond);
  const char* const planets[] = {"Venus", "Mars", "Jupiter", "Saturn"};
  for (const Epoch& e : epochs) {
    const std::string at = std::string("/") + e.name;
    benchmark::RegisterBenchmark(("suneph" + at).c_str(), sunBench, e)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("mooneph" + at).c_str(), moonBench, e)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("starseph" + at).c_str(), starBench, e)
        ->Unit(benchmark::kMicrosecond);
    // Bodies 4 to 7 give planets[body - 4], 4 naming "Venus" and 7 "Saturn"; each epoch thus gets
    // 3 + 4 + 2 = 9 benchmarks, 36 over the four epochs plus Nutation.
    for (int body = 4; body <= 7; ++body) {
      benchmark::RegisterBenchmark(("planeteph/" + std::string(planets[body - 4]) + at).c_str(),
                                   planetBench, body, e)
          ->Unit(benchmark::kMicrosecond);
    }
    // The same offset maps 5 to "Mars" and 7 to "Saturn".
    for (int body : {5, 7}) {
      benchmark::RegisterBenchmark(("sight/" + std::string(planets[body - 4]) + at).c_str(),
                                   sightBench, body, e)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace talvenor::bench
