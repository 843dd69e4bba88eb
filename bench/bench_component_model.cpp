// Frame cost of the component model: N objects whose update turns and moves them, and N objects
// whose only component has no per-frame hook (which should cost next to nothing). And the cost of
// N roots going: a scene of them unloaded, and all of them destroyed last first; per_root should
// stay flat as N grows (the roots close up in one pass, not once per root).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"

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

// Reported as time per root.
void countPerRoot(benchmark::State& state, int count) {
    state.counters["per_root"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UnloadSceneOfRoots(benchmark::State& state) {
    rg::HeadlessRunner run;
    const auto count = static_cast<int>(state.range(0));
    run.registerScene("Roots", 0, [count](rg::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.createGameObject("Root").addComponent<Idle>();
    });
    run.registerScene("Empty", 1, [](rg::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        run.loadScene("Roots");
        run.step();  // a scene that has run: its components have started
        state.ResumeTiming();
        run.loadScene("Empty");  // unloads the roots
    }
    countPerRoot(state, count);
}

void BM_DestroyRootsLastFirst(benchmark::State& state) {
    rg::HeadlessRunner run;
    const auto count = static_cast<int>(state.range(0));
    std::vector<rg::GameObject*> roots;
    for (auto _ : state) {
        state.PauseTiming();
        roots.clear();
        for (int i = 0; i < count; ++i) roots.push_back(&rg::createGameObject("Root"));
        state.ResumeTiming();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) rg::destroy(**it);
        run.engine().processDestroys();
        benchmark::DoNotOptimize(run.engine().activeScene().rootCount());
    }
    countPerRoot(state, count);
}

BENCHMARK(BM_FrameMovingObjects)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdleObjects)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnloadSceneOfRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyRootsLastFirst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
