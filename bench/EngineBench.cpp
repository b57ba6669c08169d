// Engine benchmarks: the cost of a frame over many objects, and of copying a template.
#include <benchmark/benchmark.h>

#include "Camera.h"
#include "Engine.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

class Wobble : public ComponentOf<Wobble> {
public:
    float phase = 0;
    void Update() override {
        phase += static_cast<float>(engine().deltaTime());
        object().localPosition.y = phase * 0.001f;
    }
};

SceneList Crowd(int count) {
    SceneList list;
    list.Add("Crowd", [count](Scene& s) {
        Object& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>();
        for (int i = 0; i < count; ++i) {
            Object& o = s.CreateObject("sprite");
            o.localPosition = {static_cast<float>(i % 50) * 0.3f - 7, static_cast<float>(i / 50) * 0.2f - 4};
            o.AddComponent<SpriteRenderer>("apple", i % 7);
            o.AddComponent<Wobble>();
        }
    });
    return list;
}

// One frame of 2 000 active objects, each with a sprite renderer and one component; the draw
// list is built as a renderer would ask for it.
void BM_FrameWith2000Objects(benchmark::State& state) {
    Engine engine(Crowd(2000));
    engine.Start();
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        benchmark::DoNotOptimize(engine.BuildDrawList());
    }
}
BENCHMARK(BM_FrameWith2000Objects)->Unit(benchmark::kMicrosecond);

// Copying a template of 20 objects (a root with 19 children, each with a sprite renderer and
// a component), then destroying the copy at the end of the frame.
void BM_Copy20ObjectTemplate(benchmark::State& state) {
    Handle<Object> templ;
    SceneList list;
    list.Add("T", [&](Scene& s) {
        Object& root = s.CreateTemplate("Bunny");
        root.AddComponent<SpriteRenderer>("bunny");
        root.AddComponent<Wobble>();
        for (int i = 0; i < 19; ++i) {
            Object& part = s.CreateTemplate("part", &root);
            part.AddComponent<SpriteRenderer>("part");
            part.AddComponent<Wobble>();
        }
        templ = &root;
    });
    Engine engine(std::move(list));
    engine.Start();
    for (auto _ : state) {
        Object& copy = engine.Instantiate(*templ, Vec3{0, 0, 0});
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        engine.Destroy(copy);
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Copy20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace farm
