/*
 * Times two things: one time step of all ants, on a fixed-seed nest that keeps evolving across
 * iterations, and the building of a new nest; DoNotOptimize keeps nid observable.
 */
#include <benchmark/benchmark.h>

#include "hasard.h"
#include "simul.h"

namespace {

void BM_un_temps(benchmark::State& state) {
  SetRandSeed(12345);
  initialise_nid();
  for (auto _ : state) {
    un_temps();
  }
  benchmark::DoNotOptimize(nid);
}
BENCHMARK(BM_un_temps);

void BM_initialise_nid(benchmark::State& state) {
  SetRandSeed(12345);
  for (auto _ : state) {
    initialise_nid();
  }
  benchmark::DoNotOptimize(nid);
}
BENCHMARK(BM_initialise_nid);

}  // namespace
