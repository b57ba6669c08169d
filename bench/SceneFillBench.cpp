// What each scene of the build list costs to draw whole, on Mesa's software driver at 1280x800:
// the frame after a scene change, an uncovered window or a camera that moves. Counted: the
// pixels filled, in screens (1.0 is every pixel of the window once; what is over that is
// overdraw), the quads, and the time to draw and finish the frame (the driver's rasterizing
// included, on its own threads).
//
// The scene is played headless for a second and a half first, so its transition has opened
// and it stands as a child sees it.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <memory>
#include <string>

#include "AppSession.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "GlRenderer.h"
#include "OffscreenGlContext.h"
#include "SceneCatalog.h"

namespace farm {
namespace {

constexpr int kWidth = 1280, kHeight = 800;

void FillScene(benchmark::State& state, const std::string& scene) {
    RunnerOptions options;
    options.headless = true;
    options.width = kWidth, options.height = kHeight;
    AppSession session(options, nullptr);
    session.Start(scene);
    session.Frame();
    session.RunFor(1.5);
    if (session.engine().activeScene().name() != scene) {
        state.SkipWithError("the scene did not load");
        return;
    }
    std::string error;
    auto context = OffscreenGlContext::Create(kWidth, kHeight, error);
    auto renderer = context ? GlRenderer::Create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    AtlasPages pages(AssetsDirectory(), session.atlas());
    pages.Loader()(*renderer);
    context->Bind();
    const DrawList frame = session.engine().BuildDrawList();
    // The first draw waits for the art's pages and uploads them; the timing starts after it.
    renderer->Draw(frame);
    glFinish();
    for (auto _ : state) {
        renderer->InvalidateContents();
        renderer->Draw(frame);
        glFinish();
    }
    const RenderStats& stats = renderer->lastFrame();
    state.counters["screens_filled"] = stats.pixelsFilled / (static_cast<double>(kWidth) * kHeight);
    state.counters["quads"] = stats.quads;
    state.counters["missing"] = stats.missingSprites;
}

// One benchmark per scene, named after it, registered before the benchmarks run.
const bool kRegistered = [] {
    const SceneList list = MakeSceneCatalog();
    for (int i = 0; i < list.size(); ++i) {
        const std::string name = list.at(i).name;
        benchmark::RegisterBenchmark(("BM_FillWhole/" + name).c_str(), [name](benchmark::State& state) {
            FillScene(state, name);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace farm
