// Throughput of the project database on drawing-sized loads: attribute reads
// (every entity refresh and tip asks for several), the component lists the
// commands ask for, default elevations and a floor data-set round trip.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"

namespace {

// An in-memory project with `n` more aprons on the first floor.
std::vector<int> projectWith(int n) {
  std::wstring error;
  CProjectDatabase::OpenInMemory(error);
  CAccessProject_ComponentsTable table;
  int floor = CVxComponentManager::Instance()->GetCurFloorID();
  std::vector<int> ids;
  for (int i = 0; i < n; ++i) {
    int id = -1;
    table.InsertGJ(804, floor, (L"SS-" + std::to_wstring(i)).c_str(), id);
    ids.push_back(id);
  }
  return ids;
}

void BM_GetComAttribute(benchmark::State& state) {
  std::vector<int> ids = projectWith(static_cast<int>(state.range(0)));
  CString value;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CComponentsContainer::GetComAttribute(ids[i++ % ids.size()], L"Width", value));
  }
  state.SetItemsProcessed(state.iterations());
  CProjectDatabase::Close();
}
BENCHMARK(BM_GetComAttribute)->Arg(100)->Arg(5000);

void BM_DefaultElevation(benchmark::State& state) {
  std::vector<int> ids = projectWith(1000);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CProjectGdtz::GetDefaultBG(ids[i++ % ids.size()]));
  state.SetItemsProcessed(state.iterations());
  CProjectDatabase::Close();
}
BENCHMARK(BM_DefaultElevation);

void BM_ComponentList(benchmark::State& state) {
  projectWith(static_cast<int>(state.range(0)));
  CAccessProject_ComponentsTable table;
  CUIntArray ids;
  CStringArray names;
  for (auto _ : state) benchmark::DoNotOptimize(table.GetComsListData(ALL_FLOORS_ID, 804, ids, names));
  state.SetItemsProcessed(state.iterations() * ids.GetSize());
  CProjectDatabase::Close();
}
BENCHMARK(BM_ComponentList)->Arg(100)->Arg(5000);

void BM_SetComAttribute(benchmark::State& state) {
  std::vector<int> ids = projectWith(1000);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CComponentsContainer::SetComAttribute(ids[i % ids.size()], L"Width", std::to_wstring(i).c_str()));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  CProjectDatabase::Close();
}
BENCHMARK(BM_SetComAttribute);

void BM_FloorDataSetRoundTrip(benchmark::State& state) {
  projectWith(0);
  CAccessProject_FloorTable floors;
  for (int i = 0; i < 50; ++i) {
    int id = -1;
    floors.InsertFloor((L"F" + std::to_wstring(i)).c_str(), 1, id);
  }
  for (auto _ : state) {
    NDataModelDataSet* ds = floors.GetDataSet();
    ds->SetAsString(1, L"jss", L"123.45(建筑面积)");
    benchmark::DoNotOptimize(floors.SaveDataSet(ds));
    delete ds;
  }
  CProjectDatabase::Close();
}
BENCHMARK(BM_FloorDataSetRoundTrip);

}  // namespace
