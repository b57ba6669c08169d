// The renderer's cost per frame on the CPU, for a scene of the size the games draw: about 300
// quads in a world pass and a UI pass, with a sprite mask and the transition's cut-out.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <string>

#include "DrawBatcher.h"
#include "GlRenderer.h"
#include "OffscreenGlContext.h"

namespace farm {
namespace {

DrawItem Sprite(std::string name, float x, float y, float size, StencilMode stencil = StencilMode::None) {
    return {std::move(name), {size, 0, 0, size, x, y}, {1, 1, 1, 1}, stencil};
}

DrawList TypicalFrame() {
    DrawList list{1280, 720, {}};
    DrawPass world;
    world.left = -8.9f, world.right = 8.9f, world.bottom = -5, world.top = 5;
    world.clearColor = true;
    world.items.push_back(Sprite("background", 0, 0, 17.8f));
    world.items.push_back(Sprite("hole_mask", 2, -1, 1.5f, StencilMode::WriteMask));
    for (int i = 0; i < 200; ++i)
        world.items.push_back(Sprite("fruit", -8 + (i % 20) * 0.8f, -4 + (i / 20) * 0.8f, 0.7f));
    for (int i = 0; i < 40; ++i)
        world.items.push_back(Sprite("bunny", 2, -1 + i * 0.01f, 1.2f, StencilMode::InsideMask));
    for (int i = 0; i < 40; ++i) world.items.push_back(Sprite("grass", -8 + i * 0.4f, -4.5f, 0.6f));
    DrawPass ui;
    ui.left = -640, ui.right = 640, ui.bottom = -360, ui.top = 360;
    for (int i = 0; i < 14; ++i) ui.items.push_back(Sprite("button", -600 + i * 90.0f, 300, 80));
    ui.items.push_back(Sprite("cutout_shape", 0, 0, 400, StencilMode::WriteMask));
    ui.items.push_back(Sprite("", 0, 0, 1600, StencilMode::OutsideMask));
    list.passes = {world, ui};
    return list;
}

Atlas SpriteIndex() {
    std::string text = "atlas 256 256 1\n";
    for (const char* name : {"background", "hole_mask", "fruit", "bunny", "grass", "button", "cutout_shape"})
        text += std::string(name) + " 0 0 32 32 32 32\n";
    Atlas index;
    index.Parse(text);
    return index;
}

void BM_BatchTypicalFrame(benchmark::State& state) {
    DrawBatcher batcher;
    batcher.SetAtlas(SpriteIndex());
    const DrawList frame = TypicalFrame();
    for (auto _ : state) {
        batcher.Build(frame);
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    state.counters["quads"] = batcher.quadCount();
}
BENCHMARK(BM_BatchTypicalFrame);

// The whole Draw, batching and the OpenGL calls, on Mesa's software driver. The driver's own
// rasterizing is waited for outside the timing; what is timed is the CPU work of the frame.
void BM_DrawTypicalFrame(benchmark::State& state) {
    std::string error;
    auto context = OffscreenGlContext::Create(1280, 720, error);
    auto renderer = context ? GlRenderer::Create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->SetAtlas(Image{256, 256, std::vector<uint8_t>(256 * 256 * 4, 200)}, SpriteIndex(), error);
    const DrawList frame = TypicalFrame();
    for (auto _ : state) {
        renderer->Draw(frame);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["quads"] = renderer->lastFrame().quads;
    state.counters["draw_calls"] = renderer->lastFrame().drawCalls;
}
BENCHMARK(BM_DrawTypicalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace farm
