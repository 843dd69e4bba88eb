// A burst of taps at one moment (a script may hold hundreds of thousands): the cost of queueing
// them, applying them to the touches and routing them to the UI should grow with the burst, not
// with its square. Reported with its fitted complexity.
#include <benchmark/benchmark.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_TapBurst(benchmark::State& state) {
    const auto taps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        rg::HeadlessRunner run;
        rg::installUi(run.engine());
        run.step();
        state.ResumeTiming();
        for (int i = 0; i < taps; ++i) rg::InputInjector::tap({960.0f, 540.0f});
        run.step(3);  // down, up, gone
    }
    state.SetComplexityN(taps);
}

BENCHMARK(BM_TapBurst)
    ->RangeMultiplier(2)
    ->Range(25'000, 200'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
