// Frame cost of the component model: N objects whose update turns and moves them, and N objects
// whose only component has no per-frame hook (which should cost next to nothing).
#include <benchmark/benchmark.h>

#include "engine/core/HeadlessRunner.h"

namespace {

class Spinner : public rg::Component {
  public:
    void update() override {
        transform().rotate({0, 0.5f, 0});
        transform().translate({0, 0, 0.01f});
    }
};

class Idle : public rg::Component {};

template <class T>
void frameWith(benchmark::State& state) {
    rg::HeadlessRunner run;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) rg::createGameObject("Object").addComponent<T>();
    run.step();  // start() of every component
    for (auto _ : state) run.step();
    // Reported as time per object per frame.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameMovingObjects(benchmark::State& state) {
    frameWith<Spinner>(state);
}
void BM_FrameIdleObjects(benchmark::State& state) {
    frameWith<Idle>(state);
}

BENCHMARK(BM_FrameMovingObjects)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdleObjects)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
