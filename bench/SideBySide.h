#pragma once
// Times our call and a bare library doing the same work, one after the other
// in every iteration, and reports the reference's time per iteration
// (`ref_us`) and the ratio of the two (`ratio`, ours over the reference).
// Only our call counts towards the benchmark's own time; both are measured
// in the same run, so the ratio holds on a busy machine where absolute times
// do not.
#include <benchmark/benchmark.h>

#include <chrono>

namespace benchside {

template <class Ours, class Reference>
void sideBySide(benchmark::State& state, Ours&& ours, Reference&& reference) {
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0.0, refSeconds = 0.0;
  for (auto _ : state) {
    Clock::time_point a = Clock::now();
    ours();
    Clock::time_point b = Clock::now();
    state.PauseTiming();
    Clock::time_point c = Clock::now();
    reference();
    Clock::time_point d = Clock::now();
    state.ResumeTiming();
    oursSeconds += std::chrono::duration<double>(b - a).count();
    refSeconds += std::chrono::duration<double>(d - c).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ref_us"] = n > 0 ? refSeconds / n * 1e6 : 0.0;
  state.counters["ratio"] = refSeconds > 0 ? oursSeconds / refSeconds : 0.0;
}

}  // namespace benchside
