// Throughput of the host's input path on script-sized loads: answers taken
// from the queue by the input functions, and commands started by name among
// a full command table.
#include <benchmark/benchmark.h>

#include <string>

#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"
#include "mfc/io/HostIO.h"

namespace {

void BM_PointsFromScript(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::wstring script;
  for (int i = 0; i < n; ++i) script += std::to_wstring(i) + L"," + std::to_wstring(i * 2) + L"\n";
  for (auto _ : state) {
    tarvel::transcript().clear();
    tarvel::inputQueue().pushScript(script, L"bench");
    ads_point pt;
    for (int i = 0; i < n; ++i) acedGetPoint(nullptr, L"\nSpecify point: ", pt);
    benchmark::DoNotOptimize(pt[0]);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PointsFromScript)->Arg(1000)->Arg(20000);

void noop() {}

void BM_RunCommandAmongMany(benchmark::State& state) {
  const int groups = 8, perGroup = 64;
  for (int g = 0; g < groups; ++g)
    for (int c = 0; c < perGroup; ++c) {
      std::wstring group = L"BENCH_G" + std::to_wstring(g);
      std::wstring name = L"BENCH_CMD_" + std::to_wstring(g) + L"_" + std::to_wstring(c);
      acedRegCmds->addCommand(group.c_str(), name.c_str(), name.c_str(), ACRX_CMD_TRANSPARENT, noop);
    }
  for (auto _ : state) {
    tarvel::transcript().clear();
    benchmark::DoNotOptimize(tarvel::executeCommand(L"bench_cmd_0_63"));  // the deepest group and last command
  }
  for (int g = 0; g < groups; ++g) acedRegCmds->removeGroup((L"BENCH_G" + std::to_wstring(g)).c_str());
}
BENCHMARK(BM_RunCommandAmongMany);

}  // namespace
