// A window smaller than the design view has its pages decoded at its own scale (AtlasPages::
// FollowScreen): every scene of the build list must look in it as it does drawn from the pages
// as built, pixel for pixel within what smoothing changes, and nothing may move, bleed or change
// colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "GlRenderer.h"
#include "Image.h"
#include "OffscreenGlContext.h"
#include "SceneCatalog.h"
#include "SceneTestName.h"

namespace farm {
namespace {

std::vector<std::string> SceneNames() {
    const SceneList list = MakeSceneCatalog();
    std::vector<std::string> names;
    for (int i = 0; i < list.size(); ++i) names.push_back(list.at(i).name);
    return names;
}

class WindowScaleArtTest : public testing::AppFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // The scene as a laptop's window shows it, once its transition has opened.
    void SetUp() override {
        _screenWidth = 1280;
        _screenHeight = 800;
        StartApp(GetParam() == "Title" ? "" : GetParam());
        Run(1.5);
        ASSERT_EQ(sceneName(), GetParam());
    }

    // The frame drawn with the pages as built, or decoded for the window.
    Image Draw(bool followScreen, double& scale) {
        std::string error;
        auto context = OffscreenGlContext::Create(_screenWidth, _screenHeight, error);
        EXPECT_TRUE(context) << error;
        if (!context) return {};
        auto renderer = GlRenderer::Create(error);
        EXPECT_TRUE(renderer) << error;
        if (!renderer) return {};
        AtlasPages pages(AssetsDirectory(), session().atlas());
        if (followScreen) pages.FollowScreen(_screenWidth, _screenHeight);
        scale = pages.scale();
        pages.Loader()(*renderer);
        context->Bind();
        renderer->Draw(engine().BuildDrawList());
        EXPECT_EQ(renderer->lastFrame().missingSprites, 0);
        EXPECT_EQ(renderer->lastFrame().pendingSprites, 0);
        return context->ReadPixels();
    }
};

TEST_P(WindowScaleArtTest, LooksAsDrawnFromThePagesAsBuilt) {
    double built = 0, followed = 0;
    const Image whole = Draw(false, built), scaled = Draw(true, followed);
    ASSERT_EQ(built, 1);
    ASSERT_EQ(followed, 0.75) << "a 1280x800 window shows a design pixel as 0.74 of its own";
    ASSERT_EQ(whole.pixels.size(), scaled.pixels.size());

    // Smoothing moves an edge's pixels by a few levels (in every scene, a few in a thousand by
    // more than 48, none by more than 96); art three quarters of a pixel out of place, a page read with
    // its rows or colours wrong, or a neighbour's colour bleeding in moves many by far more.
    long far = 0, farther = 0;
    double total = 0;
    for (size_t i = 0; i < whole.pixels.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(whole.pixels[i + c] - scaled.pixels[i + c]);
            most = std::max(most, d);
            total += d;
        }
        far += most > 48;
        farther += most > 96;
    }
    const double pixels = static_cast<double>(whole.pixels.size() / 4);
    EXPECT_LT(total / (pixels * 3), 2.0) << "levels off on average";
    EXPECT_LT(far / pixels, 0.005) << far << " pixels more than 48 levels off";
    EXPECT_LT(farther / pixels, 0.0002) << farther << " pixels more than 96 levels off";
}

INSTANTIATE_TEST_SUITE_P(BuildList, WindowScaleArtTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return SceneTestName(info.param); });

}  // namespace
}  // namespace farm
