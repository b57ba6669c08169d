// A screen that changes shape while a scene is up (a window made wider, a page resized, a
// phone turned): the very next frame is framed for the new shape, in every scene of the build
// list, so that nothing but the scene's own art reaches the edges: no bars of the camera's
// clear colour beside hills and ground that stop at a hard edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "AppSession.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "Camera.h"
#include "GlRenderer.h"
#include "Image.h"
#include "OffscreenGlContext.h"
#include "SceneCatalog.h"

namespace farm {
namespace {

struct Size {
    int width, height;
};
struct Resize {
    const char* name;
    Size from, to;
};
const Resize kResizes[] = {{"Tablet4by3ToWide", {1024, 768}, {1260, 540}},
                           {"WideToTablet4by3", {1260, 540}, {1024, 768}}};

std::vector<std::string> SceneNames() {
    const SceneList list = MakeSceneCatalog();
    std::vector<std::string> names;
    for (int i = 0; i < list.size(); ++i) names.push_back(list.at(i).name);
    return names;
}

constexpr double kLookAt = 1.5;  // the transition has opened

// The scene as a child sees it kLookAt seconds in, started on a screen of `from`; with `to`,
// the screen takes that shape just before the frame is drawn (no tick in between).
Image Look(const std::string& scene, Size from, const Size* to = nullptr) {
    RunnerOptions options;
    options.headless = true;
    options.width = from.width;
    options.height = from.height;
    AppSession session(options);
    Engine& engine = session.engine();
    session.Start(scene);
    engine.Frame(Engine::kTickSeconds);
    session.PlayFor(kLookAt);
    EXPECT_EQ(engine.activeScene().name(), scene);
    const Size size = to ? *to : from;
    if (to) engine.SetScreenSize(to->width, to->height);
    std::string error;
    auto context = OffscreenGlContext::Create(size.width, size.height, error);
    EXPECT_TRUE(context) << error;
    if (!context) return {};
    auto renderer = GlRenderer::Create(error);
    EXPECT_TRUE(renderer) << error;
    if (!renderer) return {};
    AtlasPages pages(AssetsDirectory(), session.atlas());
    pages.Loader()(*renderer);
    context->Bind();
    renderer->Draw(engine.BuildDrawList());
    return context->ReadPixels();
}

class ResizeTest : public ::testing::TestWithParam<std::tuple<std::string, Resize>> {};

// The frame after the resize is the frame of the scene opened on that screen: the same art
// reaches every edge, and no bars of the clear colour stand beside it.
TEST_P(ResizeTest, TheFrameAfterAResizeIsTheSceneAsOpenedOnThatScreen) {
    const auto& [scene, resize] = GetParam();
    const Image opened = Look(scene, resize.to);
    const Image resized = Look(scene, resize.from, &resize.to);
    ASSERT_EQ(resized.width, resize.to.width);
    ASSERT_EQ(opened.width, resize.to.width);
    if (const char* dir = std::getenv("FARM_RESIZE_SHOTS")) {
        std::string error;
        resized.Save(std::string(dir) + "/" + scene + "_" + resize.name + ".png", error);
    }
    // Column by column: where the two differ, and how much of each edge column does.
    int differing = 0, edgeDiffering = 0;
    for (int y = 0; y < resized.height; ++y)
        for (int x = 0; x < resized.width; ++x) {
            const uint8_t *a = resized.At(x, y), *b = opened.At(x, y);
            const bool same =
                std::abs(a[0] - b[0]) < 4 && std::abs(a[1] - b[1]) < 4 && std::abs(a[2] - b[2]) < 4;
            if (same) continue;
            ++differing;
            edgeDiffering += x < 2 || x >= resized.width - 2 || y < 2 || y >= resized.height - 2;
        }
    EXPECT_EQ(edgeDiffering, 0) << "pixels along the edges that differ from the scene opened at this size";
    EXPECT_LT(differing, resized.width * resized.height / 200) << "pixels that differ anywhere";
}

INSTANTIATE_TEST_SUITE_P(BuildList, ResizeTest,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()), ::testing::ValuesIn(kResizes)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace farm
