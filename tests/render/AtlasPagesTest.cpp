// Atlas pages: loaded when a frame first draws from them, side by side, drawn from their own
// textures, released when unused, and read from their PNG files by the desktop's source.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AtlasPages.h"
#include "RenderFixture.h"
#include "TempPath.h"

namespace farm {
namespace {

// Two pages of 8 x 8 pixels: "green" fills the first and "blue" the second.
constexpr const char* kTwoPages =
    "atlas 1 2\n"
    "atlas-a.png 8 8\n"
    "atlas-b.png 8 8\n"
    "green 0 0 0 8 8 8 8\n"
    "blue 1 0 0 8 8 8 8\n";

// Repeats the four channels of c over the buffer: byte 5, for instance, is channel 1 of the second
// pixel. The width is widened before multiplying, so the byte count is worked out in size_t.
Image Filled(int width, int height, Rgba c) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(c[i % 4]);
    return image;
}

// The tests read pixels at x = -0.5 and 0.5, the centres of the two quads, so each reading belongs
// to one sprite.
DrawList LeftAndRight(const char* left, const char* right) {
    return RenderFixture::List({RenderFixture::FullPass(
        {RenderFixture::Quad(left, -0.5f, 0, 1), RenderFixture::Quad(right, 0.5f, 0, 1)})});
}

// The most memory this process has held, from the kernel's count.
long PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    // Where the system has no such file the result is -1, which lies below any limit.
    return -1;
}

// Uses EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
// function that returns one.
Atlas Index(const char* text) {
    Atlas index;
    EXPECT_TRUE(index.Parse(text));
    return index;
}

// A browser's way: a page arrives some frames after it was asked for.
class SlowPages : public ImagePages {
public:
    using ImagePages::ImagePages;
    // Only the answer to waiting is replaced. Fetching is inherited, so the counts per page still
    // work.
    bool Await(int) override { return arrived; }
    bool arrived = false;
};

class AtlasPagesTest : public RenderFixture {
protected:
    // The pictures stand in the order of the index, page 0 green and page 1 blue. A sprite's
    // colour therefore tells which page it was drawn from.
    AtlasPagesTest() : _pages({Filled(8, 8, kGreen), Filled(8, 8, kBlue)}) {}
    void SetUp() override {
        RenderFixture::SetUp();
        _renderer->SetArt(Index(kTwoPages), &_pages);
    }
    ImagePages _pages;
};

TEST_F(AtlasPagesTest, APageIsFetchedOnlyWhenAFrameDrawsFromIt) {
    Render(LeftAndRight("green", "green"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kGreen));
    EXPECT_EQ(_pages.fetches(0), 1);
    EXPECT_EQ(_pages.fetches(1), 0) << "nothing on the second page was drawn";
    EXPECT_EQ(_renderer->lastFrame().pagesHeld, 1);

    // The same renderer goes on from the first frame, so only the blue page is new to it.
    Render(LeftAndRight("green", "blue"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
    EXPECT_EQ(_pages.fetches(0), 1) << "a page once held is not fetched again";
    EXPECT_EQ(_pages.fetches(1), 1);
    EXPECT_EQ(_renderer->lastFrame().pagesHeld, 2);
}

TEST_F(AtlasPagesTest, EachRunOfQuadsFromOnePageIsOneDraw) {
    struct Case {
        std::vector<const char*> sprites;
        int draws;
    };
    // Quads must be drawn in their order, since a later one covers an earlier one. Green, blue,
    // green therefore needs three draws even though it uses two pages, as gathering the greens
    // would change the picture.
    const Case cases[] = {
        {{"green", "green", "green"}, 1},
        {{"green", "blue", "green"}, 3},
        {{"green", "green", "blue", "blue"}, 2},
        {{"green", "", "no_such_art", "green"}, 1},  // placeholders join any page's draw
        {{"", "blue"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<DrawItem> items;
        // All quads lie on the same spot, so their order matters to the result.
        for (const char* sprite : c.sprites) items.push_back(Quad(sprite, 0, 0, 0.5f));
        Render(List({FullPass(items)}));
        EXPECT_EQ(_renderer->lastFrame().drawCalls, c.draws) << c.sprites.size() << " sprites, " << c.draws;
    }
}

TEST_F(AtlasPagesTest, APageNoFrameDrewFromForAWhileIsReleasedAndComesBackWhenDrawnAgain) {
    _renderer->SetIdleFramesBeforeRelease(3);
    Render(LeftAndRight("green", "blue"));
    // Three frames without blue reach the limit set above, so the last of them must already have
    // let the page go. Green is drawn in each and its count of idle frames never grows.
    for (int i = 0; i < 3; ++i) Render(LeftAndRight("green", "green"));
    EXPECT_EQ(_renderer->lastFrame().pagesHeld, 1) << "the blue page was released";
    Render(LeftAndRight("green", "blue"));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
    // The second fetch proves that the page was really released and not merely left out of the
    // count.
    EXPECT_EQ(_pages.fetches(1), 2);
    EXPECT_EQ(_pages.fetches(0), 1) << "the page drawn every frame stayed";
}

// A new scene's first frame: the page it needs comes in after the last scene's page went, so
// the two are never held together; a page the new frame still draws stays.
TEST_F(AtlasPagesTest, APageTheFrameNoLongerDrawsGoesBeforeANewPageComesIn) {
    Render(LeftAndRight("green", "green"));
    ASSERT_EQ(_renderer->lastFrame().pagesHeld, 1);
    Render(LeftAndRight("blue", "blue"));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
    EXPECT_EQ(_renderer->lastFrame().pagesHeld, 1) << "the green page went before the blue came";
    Render(LeftAndRight("green", "blue"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_EQ(_pages.fetches(0), 2);
    EXPECT_EQ(_pages.fetches(1), 1) << "the blue page, still drawn, stayed";
    EXPECT_EQ(_renderer->lastFrame().pagesHeld, 2);
}

TEST_F(AtlasPagesTest, SpritesOfAPageOnItsWayAreLeftOutUntilItArrives) {
    SlowPages slow({Filled(8, 8, kGreen), Filled(8, 8, kBlue)});
    _renderer->SetArt(Index(kTwoPages), &slow);
    for (int frame = 0; frame < 2; ++frame) {
        // The empty name needs no page, so its white placeholder can be drawn while the green page
        // is still awaited.
        Render(LeftAndRight("green", ""));
        EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kBlack)) << "no placeholder flashes up in its place";
        EXPECT_TRUE(Near(PixelAt(0.5f, 0), kWhite)) << "the rest of the frame is drawn";
        // Pending is counted apart from missing: this sprite is expected to come, while a missing
        // one stays a placeholder.
        EXPECT_EQ(_renderer->lastFrame().pendingSprites, 1);
    }
    EXPECT_EQ(slow.fetches(0), 1) << "asked for once, not every frame";
    slow.arrived = true;
    Render(LeftAndRight("green", ""));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_EQ(_renderer->lastFrame().pendingSprites, 0);
}

TEST_F(AtlasPagesTest, APageOfTheWrongSizeIsDrawnAsPlaceholdersAndTheOthersStillShow) {
    // The index says 8 x 8 for both pages, so the second picture, 16 wide, does not fit it and is
    // refused.
    ImagePages stale({Filled(8, 8, kGreen), Filled(16, 8, kBlue)});
    _renderer->SetArt(Index(kTwoPages), &stale);
    // The red tint tells the two outcomes apart: the page's own picture is blue, a placeholder
    // takes the tint.
    Render(List({FullPass({Quad("green", -0.5f, 0, 1), Quad("blue", 0.5f, 0, 1, {1, 0, 0, 1})})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kRed)) << "a placeholder in its tint";
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 1);
}

// A source that draws its pages anew, as the browser's does for a new screen size: what it
// hands over is whatever it was last asked to paint, once `arrived`.
class RepaintedPages : public AtlasPageSource {
public:
    explicit RepaintedPages(std::vector<Image> pictures) : pictures(std::move(pictures)) {}
    // Counts the requests for all pages together, unlike ImagePages, which counts them for each
    // page.
    void Fetch(int) override { ++fetches; }
    bool Await(int) override { return arrived; }
    // Reads the picture at the moment of upload and not when it was asked for, so a test may
    // change it in between. A picture of the wrong size makes this fail, which the test of a
    // failed renewal relies on.
    bool Upload(int page, const AtlasPage& expected, std::string& error) override {
        return GlRenderer::FillBoundTexture(pictures[page], expected, error);
    }
    std::vector<Image> pictures;
    bool arrived = true;
    int fetches = 0;
};

TEST_F(AtlasPagesTest, RenewedPagesShowTheOldPictureUntilTheNewOneArrives) {
    RepaintedPages pages({Filled(8, 8, kGreen), Filled(8, 8, kBlue)});
    _renderer->SetArt(Index(kTwoPages), &pages);
    Render(LeftAndRight("green", "green"));
    ASSERT_EQ(pages.fetches, 1);

    pages.pictures[0] = Filled(8, 8, kRed);
    // Holds the new picture back, so the frames below fall between the request and its arrival.
    pages.arrived = false;
    _renderer->RenewPages();
    for (int frame = 0; frame < 2; ++frame) {
        Render(LeftAndRight("green", "green"));
        EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen)) << "the old picture, not a gap";
        EXPECT_EQ(_renderer->lastFrame().pendingSprites, 0) << "the game need not wait for it";
    }
    // One fetch for the first frame and one for the renewal. Two frames were drawn while waiting,
    // so a request made on each frame would give three.
    EXPECT_EQ(pages.fetches, 2) << "asked for once more, and only the page that was held";
    pages.arrived = true;
    Render(LeftAndRight("green", "green"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
    Render(LeftAndRight("green", "blue"));
    // Blue was not held when the pages were renewed, so it needed no renewal: its first use is the
    // third fetch.
    EXPECT_EQ(pages.fetches, 3) << "a page never held is fetched once, as it is now";
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
}

TEST_F(AtlasPagesTest, ARenewalThatFailsKeepsThePageAsItWas) {
    RepaintedPages pages({Filled(8, 8, kGreen), Filled(8, 8, kBlue)});
    _renderer->SetArt(Index(kTwoPages), &pages);
    Render(LeftAndRight("green", "green"));
    pages.pictures[0] = Filled(16, 8, kRed);  // not the page the index describes
    // The source has already arrived, so the next frame tries the new picture, refuses it for its
    // width of 16 and keeps the green one.
    _renderer->RenewPages();
    Render(LeftAndRight("green", "green"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 0);
}

TEST_F(AtlasPagesTest, APageOnItsWayWhenRenewedIsAskedForAgainOnceItArrives) {
    RepaintedPages pages({Filled(8, 8, kGreen), Filled(8, 8, kBlue)});
    pages.arrived = false;
    _renderer->SetArt(Index(kTwoPages), &pages);
    // Asks for the page, which does not arrive, so the renewal below meets a page that is
    // requested but not yet held.
    Render(LeftAndRight("green", ""));
    _renderer->RenewPages();  // what is on its way was drawn at the old size
    pages.pictures[0] = Filled(8, 8, kRed);
    pages.arrived = true;
    Render(LeftAndRight("green", ""));
    // Two frames leave room for both requests: the one under way when the pages were renewed, and
    // the one made after it.
    Render(LeftAndRight("green", ""));
    EXPECT_EQ(pages.fetches, 2);
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
}

// The desktop's source, from PNG files beside the index.
class PngPagesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _dir = testing::TempPath("farm_png_pages");
        std::filesystem::create_directories(_dir);
        std::string error;
        // The file names are those in the index text, and the page is found by them. The green is
        // saved with an alpha of 128, so the tests can tell whether colours were multiplied by it
        // on loading.
        ASSERT_TRUE(Filled(8, 8, {0, 255, 0, 128}).Save((_dir / "atlas-a.png").string(), error)) << error;
        ASSERT_TRUE(Filled(8, 8, kBlue).Save((_dir / "atlas-b.png").string(), error)) << error;
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path _dir;
};

TEST_F(PngPagesTest, PagesAreDecodedPremultipliedAndDrawn) {
    const Atlas index = Index(kTwoPages);
    AtlasPages pages(_dir.string(), index);
    pages.Loader()(*_renderer);
    Render(LeftAndRight("green", "blue"));
    // Multiplied by its alpha, 255 becomes 255 * 128 / 255 = 128, and the black behind it adds
    // nothing.
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), {0, 128, 0, 255})) << "half-see-through green over black";
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
}

TEST_F(PngPagesTest, AMissingPageFileIsDrawnAsPlaceholdersAndTheOthersStillShow) {
    // Removed before any page is asked for, so the loader meets a file that is not there.
    std::filesystem::remove(_dir / "atlas-b.png");
    const Atlas index = Index(kTwoPages);
    AtlasPages pages(_dir.string(), index);
    pages.Loader()(*_renderer);
    Render(
        List({FullPass({Quad("green", -0.5f, 0, 1, {1, 1, 1, 1}), Quad("blue", 0.5f, 0, 1, {1, 0, 0, 1})})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), {0, 128, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kRed));
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 1);
}

// A page file whose header claims 30000 x 30000 pixels (3.6 GB once decoded) where the index
// says 8 x 8: the header is held against the index before a byte is reserved for the pixels.
uint32_t Crc32(const uint8_t* data, size_t size) {
    // The checksum that PNG uses, worked out one bit at a time from the lowest. It starts with all
    // bits set, uses the bit-reversed polynomial and is inverted at the end. Any difference would
    // make the changed header invalid.
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

// Overwrites the size in the header and leaves the pixel data as it was. The file must hold at
// least 33 bytes, up to the end of the header's checksum, and keeps its length.
void ClaimSize(const std::filesystem::path& png, uint32_t width, uint32_t height) {
    std::fstream file(png, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The signature (8), the chunk's length (4), "IHDR" (4), then width and height, big-endian.
    for (int i = 0; i < 4; ++i) {
        // The highest byte goes first. 30000 is 0x7530, so the four bytes are 0, 0, 0x75 and 0x30.
        bytes[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The size is part of what the checksum covers, so it is worked out again. With the old one, a
    // reader could refuse the file for a damaged header and never get to compare the sizes.
    const uint32_t crc = Crc32(&bytes[12], 17);  // over "IHDR" and its 13 bytes of data
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    // Goes back to the start, as reading has moved the position the stream shares between reading
    // and writing to the end.
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(PngPagesTest, APageWhoseHeaderClaimsAHugeSizeIsRefusedBeforeItsPixelsAreReserved) {
    ClaimSize(_dir / "atlas-b.png", 30000, 30000);
    const Atlas index = Index(kTwoPages);
    AtlasPages pages(_dir.string(), index);
    // Fetch, Await and Upload are called by hand in the order a page passes through them, so that
    // the error text can be read here.
    pages.Fetch(1);
    ASSERT_TRUE(pages.Await(1));
    std::string error;
    EXPECT_FALSE(pages.Upload(1, index.pages()[1], error));
    EXPECT_NE(error.find("atlas-b.png: its header says 30000x30000, the art index 8x8"), std::string::npos)
        << error;
    // At four bytes a pixel the claimed size needs 3.6 GB. The peak covers the whole life of the
    // process, so memory that was reserved and freed again would still show.
    EXPECT_LT(PeakMemoryMegabytes(), 1000) << "no gigabytes were reserved for it";

    // Drawn, the page's sprites are placeholders and the other page still shows.
    pages.Loader()(*_renderer);
    Render(
        List({FullPass({Quad("green", -0.5f, 0, 1, {1, 1, 1, 1}), Quad("blue", 0.5f, 0, 1, {1, 0, 0, 1})})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), {0, 128, 0, 255}));
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 1);
}

// A page as tall as many bands: its top half red, its bottom half blue, each drawn where it
// belongs, with never more than a few bands of it decoded and waiting at once.
TEST_F(PngPagesTest, ATallPageArrivesInBandsThatNeverAddUpToThePage) {
    constexpr int kWidth = 64, kHeight = 40 * PngBandReader::kBandRows;
    Image tall = Filled(kWidth, kHeight, kRed);
    for (size_t i = tall.pixels.size() / 2; i < tall.pixels.size(); ++i)
        tall.pixels[i] = i % 4 == 2 || i % 4 == 3 ? 255 : 0;
    std::string error;
    ASSERT_TRUE(tall.Save((_dir / "atlas-a.png").string(), error)) << error;
    const std::string text = "atlas 1 1\natlas-a.png " + std::to_string(kWidth) + " " +
                             std::to_string(kHeight) + "\ntop 0 0 0 64 64 64 64\nbottom 0 0 " +
                             std::to_string(kHeight - 64) + " 64 64 64 64\n";
    const Atlas index = Index(text.c_str());
    AtlasPages pages(_dir.string(), index);
    pages.Loader()(*_renderer);
    Render(LeftAndRight("top", "bottom"));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlue));
    const size_t band = static_cast<size_t>(kWidth) * 4 * PngBandReader::kBandRows;
    EXPECT_GT(pages.peakWaitingBytes(), 0u);
    EXPECT_LE(pages.peakWaitingBytes(), band * PngBandReader::kMaxWaitingBands);
    EXPECT_LT(pages.peakWaitingBytes(), tall.pixels.size() / 4);
}

// For a window that shows the art at half its size, the pages come half as large: each pixel
// the mean of the four it covers, in premultiplied colour, so a see-through neighbour adds no
// colour of its own.
TEST_F(PngPagesTest, PagesForASmallerScreenComeSmallerEachPixelTheMeanOfThoseItCovers) {
    // Columns of solid red between columns of see-through green; rows of solid blue between
    // see-through white.
    Image columns = Filled(8, 8, kRed), rows = Filled(8, 8, kBlue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* c = &columns.pixels[static_cast<size_t>(y * 8 + x) * 4];
            if (x % 2) c[0] = 0, c[1] = 255, c[3] = 0;
            uint8_t* r = &rows.pixels[static_cast<size_t>(y * 8 + x) * 4];
            if (y % 2) r[0] = r[1] = r[2] = 255, r[3] = 0;
        }
    std::string error;
    ASSERT_TRUE(columns.Save((_dir / "atlas-a.png").string(), error)) << error;
    ASSERT_TRUE(rows.Save((_dir / "atlas-b.png").string(), error)) << error;
    const Atlas index = Index(kTwoPages);
    AtlasPages pages(_dir.string(), index);
    EXPECT_TRUE(pages.FollowScreen(960, 540));
    EXPECT_EQ(pages.scale(), 0.5);
    pages.Loader()(*_renderer);
    Render(LeftAndRight("green", "blue"));
    for (float y : {-0.4f, 0.0f, 0.4f})
        for (float dx : {-0.35f, 0.0f, 0.35f}) {
            EXPECT_TRUE(Near(PixelAt(-0.5f + dx, y), {128, 0, 0, 255})) << "half-covered red over black";
            EXPECT_TRUE(Near(PixelAt(0.5f + dx, y), {0, 0, 128, 255})) << "half-covered blue over black";
        }
}

// The scale the pages are decoded at as the window changes: the screen's, in eighths, never
// above the pages as built; and new pages for the ones held only when it changed by a quarter.
TEST(AtlasPagesScaleTest, PagesFollowTheScreenInStepsAndNeverGrowPastTheBuiltPages) {
    const Atlas index = Index(kTwoPages);
    AtlasPages pages("unused", index);
    EXPECT_EQ(pages.scale(), 1) << "as built, until told a screen";
    struct Step {
        int width, height;
        double scale;
        bool renew;
    };
    const Step steps[] = {
        {1920, 1080, 1, false},  // the design view's own size
        {3840, 2160, 1, false},  // a larger screen: the built pages are as sharp as they come
        {1280, 800, 0.75, true},  {1366, 768, 0.75, false},  // nearly the same
        {800, 1280, 0.75, false},                            // held upright
        {960, 540, 0.5, true},    {1920, 1080, 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        EXPECT_EQ(pages.FollowScreen(step.width, step.height), step.renew);
        EXPECT_EQ(pages.scale(), step.scale);
    }
}

// A page file cut short after its header: its sprites are placeholders, and nothing hangs.
TEST_F(PngPagesTest, APageFileCutShortIsDrawnAsPlaceholders) {
    const auto path = _dir / "atlas-b.png";
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20);
    const Atlas index = Index(kTwoPages);
    AtlasPages pages(_dir.string(), index);
    pages.Loader()(*_renderer);
    Render(
        List({FullPass({Quad("green", -0.5f, 0, 1, {1, 1, 1, 1}), Quad("blue", 0.5f, 0, 1, {1, 0, 0, 1})})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), {0, 128, 0, 255}));
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 1);
}

// Pages asked for and then not wanted (the window closed while they decode) stop and go.
TEST_F(PngPagesTest, PagesStillDecodingWhenTheSourceGoesAreStopped) {
    const Atlas index = Index(kTwoPages);
    auto pages = std::make_unique<AtlasPages>(_dir.string(), index);
    pages->Fetch(0);
    pages->Fetch(1);
    pages.reset();  // must not hang or crash
    SUCCEED();
}

}  // namespace
}  // namespace farm
