// atlaspack: packs the rasterized art into one texture atlas and writes its index.
//
//   atlaspack --inputs LIST --png OUT.png --txt OUT.txt --scale S --max N [--catalog README.md]
//
// LIST has one sprite a line: "name svgPath pngPath". The design size comes from the SVG's own
// width and height; the PNG is that art rasterized (at S times, or at the scale its SVG asks for).
// With --catalog, every sprite must appear in the catalog's table and every catalog entry must
// have an art file, so the documented sprite list and the art never drift apart.
//
// Every failure names the file at fault and exits non-zero, which fails the build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace {

// Transparent pixels kept around every sprite, filled by stretching the sprite's edge, so that
// bilinear filtering at a sprite's border never samples its neighbour.
constexpr int kPadding = 2;

struct Options {
    std::string inputs, png, txt, catalog;
    int scale = 2;
    int maxSize = 4096;
};

struct Sprite {
    std::string name, svgPath, pngPath;
    int designW = 0, designH = 0;
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    int x = 0, y = 0;  // placement of the pixels (inside the padding) in the atlas
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "atlaspack: error: %s\n", message.c_str());
    std::exit(1);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc) Fail("missing value after " + flag);
        std::string value = argv[++i];
        if (flag == "--inputs")
            options.inputs = value;
        else if (flag == "--png")
            options.png = value;
        else if (flag == "--txt")
            options.txt = value;
        else if (flag == "--catalog")
            options.catalog = value;
        else if (flag == "--scale")
            options.scale = std::atoi(value.c_str());
        else if (flag == "--max")
            options.maxSize = std::atoi(value.c_str());
        else
            Fail("unknown option " + flag);
    }
    if (options.inputs.empty() || options.png.empty() || options.txt.empty())
        Fail("--inputs, --png and --txt are required");
    return options;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The design size is the root element's width and height in plain pixels.
void ReadDesignSize(Sprite& sprite) {
    std::string text = ReadFile(sprite.svgPath);
    std::smatch root;
    if (!std::regex_search(text, root, std::regex("<svg\\b[^>]*>")))
        Fail(sprite.svgPath + ": no <svg> element");
    std::string tag = root.str();
    auto attribute = [&](const char* name) {
        std::smatch m;
        std::regex pattern(std::string("\\s") + name + "=\"([0-9]+)(px)?\"");
        if (!std::regex_search(tag, m, pattern))
            Fail(sprite.svgPath + ": the <svg> element needs a whole-pixel " + name);
        return std::atoi(m[1].str().c_str());
    };
    sprite.designW = attribute("width");
    sprite.designH = attribute("height");
    if (sprite.designW <= 0 || sprite.designH <= 0) Fail(sprite.svgPath + ": empty design size");
}

void LoadPixels(Sprite& sprite) {
    int channels = 0;
    unsigned char* pixels = stbi_load(sprite.pngPath.c_str(), &sprite.w, &sprite.h, &channels, 4);
    if (!pixels) Fail(sprite.pngPath + " (from " + sprite.svgPath + "): " + stbi_failure_reason());
    sprite.rgba.assign(pixels, pixels + size_t(sprite.w) * sprite.h * 4);
    stbi_image_free(pixels);
}

// Fully transparent pixels next to visible ones take their neighbours' colour (alpha stays 0),
// so filtering never blends a sprite's edge towards black, whichever blending the renderer uses.
void BleedColourIntoTransparency(Sprite& sprite, int passes) {
    const int w = sprite.w, h = sprite.h;
    std::vector<unsigned char>& rgba = sprite.rgba;
    std::vector<bool> known(size_t(w) * h);
    for (size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] != 0;
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<bool> knownBefore = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * w + x;
                if (knownBefore[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        size_t n = size_t(ny) * w + nx;
                        if (!knownBefore[n]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = (unsigned char)(sum[c] / count);
                known[i] = true;
            }
        }
    }
}

std::vector<Sprite> ReadInputs(const Options& options) {
    std::vector<Sprite> sprites;
    std::map<std::string, std::string> seen;
    std::istringstream list(ReadFile(options.inputs));
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty()) continue;
        Sprite sprite;
        std::istringstream fields(line);
        if (!(fields >> sprite.name >> sprite.svgPath >> sprite.pngPath))
            Fail(options.inputs + ": bad line '" + line + "'");
        auto [it, fresh] = seen.emplace(sprite.name, sprite.svgPath);
        if (!fresh)
            Fail("two art files are named " + sprite.name + ": " + it->second + " and " + sprite.svgPath);
        ReadDesignSize(sprite);
        LoadPixels(sprite);
        BleedColourIntoTransparency(sprite, kPadding);
        sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) Fail(options.inputs + ": no art");
    return sprites;
}

// Catalog rows look like "| `name` | ... |"; every other line is prose.
std::set<std::string> ReadCatalog(const std::string& path) {
    std::set<std::string> names;
    std::istringstream text(ReadFile(path));
    std::string line;
    std::regex row("^\\|\\s*`([A-Za-z0-9_]+)`\\s*\\|");
    while (std::getline(text, line)) {
        std::smatch m;
        if (std::regex_search(line, m, row)) names.insert(m[1].str());
    }
    return names;
}

void CheckCatalog(const std::vector<Sprite>& sprites, const std::string& catalogPath) {
    std::set<std::string> catalog = ReadCatalog(catalogPath);
    std::string problems;
    for (const Sprite& sprite : sprites) {
        if (!catalog.erase(sprite.name))
            problems += "\n  " + sprite.svgPath + " is not listed in " + catalogPath;
    }
    for (const std::string& missing : catalog)
        problems += "\n  missing art file for " + missing + ".svg (listed in " + catalogPath + ")";
    if (!problems.empty()) Fail("art and catalog disagree:" + problems);
}

// Candidate atlas sizes, smallest area first; phones want powers of two.
std::vector<std::pair<int, int>> CandidateSizes(int maxSize) {
    std::vector<std::pair<int, int>> sizes;
    for (int side = 256; side <= maxSize; side *= 2) {
        sizes.emplace_back(side, side);
        if (side * 2 <= maxSize) sizes.emplace_back(side * 2, side);
    }
    return sizes;
}

bool TryPack(std::vector<Sprite>& sprites, int width, int height) {
    std::vector<stbrp_rect> rects(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = int(i);
        rects[i].w = sprites[i].w + 2 * kPadding;
        rects[i].h = sprites[i].h + 2 * kPadding;
    }
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return false;
    for (const stbrp_rect& rect : rects) {
        sprites[rect.id].x = rect.x + kPadding;
        sprites[rect.id].y = rect.y + kPadding;
    }
    return true;
}

// Copies the sprite and stretches its outermost pixels into the padding around it.
void Blit(const Sprite& sprite, std::vector<unsigned char>& atlas, int atlasW) {
    for (int dy = -kPadding; dy < sprite.h + kPadding; ++dy) {
        int sy = std::clamp(dy, 0, sprite.h - 1);
        for (int dx = -kPadding; dx < sprite.w + kPadding; ++dx) {
            int sx = std::clamp(dx, 0, sprite.w - 1);
            const unsigned char* from = &sprite.rgba[(size_t(sy) * sprite.w + sx) * 4];
            unsigned char* to = &atlas[(size_t(sprite.y + dy) * atlasW + sprite.x + dx) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

void WriteIndex(const std::vector<Sprite>& sprites, const Options& options, int width, int height) {
    std::vector<const Sprite*> byName;
    for (const Sprite& sprite : sprites) byName.push_back(&sprite);
    std::sort(byName.begin(), byName.end(),
              [](const Sprite* a, const Sprite* b) { return a->name < b->name; });
    std::ofstream out(options.txt);
    out << "atlas " << width << ' ' << height << ' ' << options.scale << '\n';
    for (const Sprite* s : byName)
        out << s->name << ' ' << s->x << ' ' << s->y << ' ' << s->w << ' ' << s->h << ' ' << s->designW << ' '
            << s->designH << '\n';
    if (!out) Fail("cannot write " + options.txt);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    // stb's deflate at its default level takes seconds on a big atlas; the file is only a build
    // product, so a quick level keeps rebuilds fast.
    stbi_write_png_compression_level = 2;
    stbi_write_force_png_filter = 1;  // "sub": cheap, and flat art compresses well with it
    std::vector<Sprite> sprites = ReadInputs(options);
    if (!options.catalog.empty()) CheckCatalog(sprites, options.catalog);

    for (auto [width, height] : CandidateSizes(options.maxSize)) {
        if (!TryPack(sprites, width, height)) continue;
        std::vector<unsigned char> atlas(size_t(width) * height * 4, 0);
        for (const Sprite& sprite : sprites) Blit(sprite, atlas, width);
        if (!stbi_write_png(options.png.c_str(), width, height, 4, atlas.data(), width * 4))
            Fail("cannot write " + options.png);
        WriteIndex(sprites, options, width, height);
        long long used = 0;
        for (const Sprite& s : sprites) used += (long long)(s.w + 2 * kPadding) * (s.h + 2 * kPadding);
        std::printf("atlaspack: %zu sprites in %dx%d (%.0f%% used)\n", sprites.size(), width, height,
                    100.0 * used / (double(width) * height));
        return 0;
    }
    Fail("the art does not fit in a " + std::to_string(options.maxSize) + "x" +
         std::to_string(options.maxSize) +
         " atlas: make sprites smaller or lower the raster scale of backgrounds");
}
