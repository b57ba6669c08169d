// atlaspack: packs the rasterized art into atlas pages and writes their index.
//
//   atlaspack --inputs LIST --txt OUT/atlas.txt --scale S --page N [--catalog README.md]
//
// LIST has one sprite a line: "name svgPath pngPath". The design size comes from the SVG's own
// width and height; the PNG is that art rasterized (at S times, or at the scale its SVG asks for).
// With --catalog, every sprite must appear in the catalog's table and every catalog entry must
// have an art file, so the documented sprite list and the art never drift apart.
//
// Sprites are packed by group, one group to a page (or several, when it does not fit in one
// N x N page), so that a scene needs the pages of its own groups only and the game loads no
// more than that. A sprite's group is its folder's name, or the one its SVG names with
// data-atlas-page="group" on its root element. Each page is cropped to the art it holds and
// written beside the index as atlas-GROUP.png (atlas-GROUP-2.png, ... for more pages); page
// files of earlier builds that the index no longer names are removed. The index format is
// described in platform/Atlas.h.
//
// Every failure names the file at fault and exits non-zero, which fails the build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    std::string inputs, txt, catalog;
    int scale = 2;
    int pageSize = 2048;
};

struct Sprite {
    std::string name, svgPath, pngPath, group;
    int designW = 0, designH = 0;
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    int page = 0, x = 0, y = 0;  // placement of the pixels (inside the padding) in its page
};

struct Page {
    std::string file;  // beside the index
    int width = 0, height = 0;
    std::vector<Sprite*> sprites;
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
        else if (flag == "--txt")
            options.txt = value;
        else if (flag == "--catalog")
            options.catalog = value;
        else if (flag == "--scale")
            options.scale = std::atoi(value.c_str());
        else if (flag == "--page")
            options.pageSize = std::atoi(value.c_str());
        else
            Fail("unknown option " + flag);
    }
    if (options.inputs.empty() || options.txt.empty()) Fail("--inputs and --txt are required");
    if (options.pageSize < 256) Fail("--page must be at least 256");
    return options;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The design size is the root element's width and height in plain pixels; the page group is
// the root's data-atlas-page, or else the folder's name.
void ReadRootElement(Sprite& sprite) {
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
    std::smatch group;
    if (std::regex_search(tag, group, std::regex("\\sdata-atlas-page=\"([A-Za-z0-9_]+)\"")))
        sprite.group = group[1].str();
    else
        sprite.group = std::filesystem::path(sprite.svgPath).parent_path().filename().string();
    if (sprite.group.empty()) Fail(sprite.svgPath + ": no folder or data-atlas-page to group it by");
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
        ReadRootElement(sprite);
        LoadPixels(sprite);
        BleedColourIntoTransparency(sprite, kPadding);
        sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) Fail(options.inputs + ": no art");
    return sprites;
}

// Catalog rows look like "| `name` | ... |" (names may hold a hyphen, as order pictures
// matched by name do: "gelmang-full"); every other line is prose.
std::set<std::string> ReadCatalog(const std::string& path) {
    std::set<std::string> names;
    std::istringstream text(ReadFile(path));
    std::string line;
    std::regex row("^\\|\\s*`([A-Za-z0-9_-]+)`\\s*\\|");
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

// Packs as many of the sprites as fit into width x height, in the order given; those placed get
// their x and y. Returns how many were placed: the packer is stable, so the same sprites in the
// same order always land in the same places.
size_t PackInto(const std::vector<Sprite*>& sprites, int width, int height, std::vector<bool>& placed) {
    std::vector<stbrp_rect> rects(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = int(i);
        rects[i].w = sprites[i]->w + 2 * kPadding;
        rects[i].h = sprites[i]->h + 2 * kPadding;
    }
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));
    placed.assign(sprites.size(), false);
    size_t count = 0;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        sprites[rect.id]->x = rect.x + kPadding;
        sprites[rect.id]->y = rect.y + kPadding;
        placed[rect.id] = true;
        ++count;
    }
    return count;
}

// The page cropped to the placed sprites, in whole multiples of 4 pixels (which some GPUs
// upload faster). Pages need not be powers of two: the renderer neither mipmaps nor repeats them.
std::pair<int, int> CroppedSize(const std::vector<Sprite*>& sprites, const std::vector<bool>& placed) {
    int width = 0, height = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!placed[i]) continue;
        width = std::max(width, sprites[i]->x + sprites[i]->w + kPadding);
        height = std::max(height, sprites[i]->y + sprites[i]->h + kPadding);
    }
    return {(width + 3) / 4 * 4, (height + 3) / 4 * 4};
}

// The packing width whose cropped page holding all the sprites is smallest; 0 when they need
// more than one page.
int SmallestFittingWidth(const std::vector<Sprite*>& sprites, int pageSize) {
    int best = 0;
    long long bestArea = 0;
    std::vector<bool> placed;
    for (int width = 256; width <= pageSize; width *= 2) {
        if (PackInto(sprites, width, pageSize, placed) < sprites.size()) continue;
        auto [w, h] = CroppedSize(sprites, placed);
        if (best == 0 || (long long)w * h < bestArea) best = width, bestArea = (long long)w * h;
    }
    return best;
}

// Fills pages with one group: all of it in the smallest page that holds it or, when it needs
// more than one, full pages until the rest fits in one.
void PackGroup(const std::string& group, std::vector<Sprite*> rest, int pageSize, std::vector<Page>& pages) {
    for (int part = 1; !rest.empty(); ++part) {
        const int width = SmallestFittingWidth(rest, pageSize);
        std::vector<bool> placed;
        if (PackInto(rest, width ? width : pageSize, pageSize, placed) == 0)
            Fail(rest.front()->svgPath + " does not fit in a " + std::to_string(pageSize) + "x" +
                 std::to_string(pageSize) + " page: make it smaller or lower its raster scale");
        Page page;
        page.file = "atlas-" + group + (part > 1 ? "-" + std::to_string(part) : "") + ".png";
        std::tie(page.width, page.height) = CroppedSize(rest, placed);
        std::vector<Sprite*> next;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (!placed[i]) {
                next.push_back(rest[i]);
                continue;
            }
            rest[i]->page = int(pages.size());
            page.sprites.push_back(rest[i]);
        }
        rest = std::move(next);
        pages.push_back(std::move(page));
    }
}

std::vector<Page> PackPages(std::vector<Sprite>& sprites, int pageSize) {
    std::map<std::string, std::vector<Sprite*>> groups;  // by name, so the page order is stable
    for (Sprite& sprite : sprites) groups[sprite.group].push_back(&sprite);
    std::vector<Page> pages;
    for (auto& [group, members] : groups) PackGroup(group, members, pageSize, pages);
    return pages;
}

// Drawn without blending, such a sprite costs a software renderer about half as much per pixel.
bool Opaque(const Sprite& sprite) {
    for (size_t i = 3; i < sprite.rgba.size(); i += 4)
        if (sprite.rgba[i] != 255) return false;
    return !sprite.rgba.empty();
}

// The see-through margins of a sprite, left, top, right and bottom, in its pixels, less the few
// pixels a filtered edge reaches into (and a page drawn smaller smears into) at either side: a
// renderer draws only the rest, which shows the same pixels. Written where they leave out at
// least a twentieth of the sprite, so the index stays short.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};
constexpr int kEdgeReach = 3;
Margins ClearMargins(const Sprite& sprite) {
    int x0 = sprite.w, y0 = sprite.h, x1 = -1, y1 = -1;
    for (int y = 0; y < sprite.h; ++y)
        for (int x = 0; x < sprite.w; ++x)
            if (sprite.rgba[(size_t(y) * sprite.w + x) * 4 + 3]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};  // nothing to see at all: left as it is
    Margins m{std::max(0, x0 - kEdgeReach), std::max(0, y0 - kEdgeReach),
              std::max(0, sprite.w - 1 - x1 - kEdgeReach), std::max(0, sprite.h - 1 - y1 - kEdgeReach)};
    const long kept = long(sprite.w - m.left - m.right) * (sprite.h - m.top - m.bottom);
    if (kept * 20 > long(sprite.w) * sprite.h * 19) return {};
    return m;
}

std::string MarginsField(const Sprite& sprite) {
    const Margins m = ClearMargins(sprite);
    if (m.left + m.top + m.right + m.bottom == 0) return "";
    return ' ' + std::to_string(m.left) + ' ' + std::to_string(m.top) + ' ' + std::to_string(m.right) + ' ' +
           std::to_string(m.bottom);
}

// Copies the sprite and stretches its outermost pixels into the padding around it.
void Blit(const Sprite& sprite, std::vector<unsigned char>& page, int pageW) {
    for (int dy = -kPadding; dy < sprite.h + kPadding; ++dy) {
        int sy = std::clamp(dy, 0, sprite.h - 1);
        for (int dx = -kPadding; dx < sprite.w + kPadding; ++dx) {
            int sx = std::clamp(dx, 0, sprite.w - 1);
            const unsigned char* from = &sprite.rgba[(size_t(sy) * sprite.w + sx) * 4];
            unsigned char* to = &page[(size_t(sprite.y + dy) * pageW + sprite.x + dx) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

void WritePage(const Page& page, const std::filesystem::path& dir) {
    std::vector<unsigned char> pixels(size_t(page.width) * page.height * 4, 0);
    for (const Sprite* sprite : page.sprites) Blit(*sprite, pixels, page.width);
    const std::string path = (dir / page.file).string();
    if (!stbi_write_png(path.c_str(), page.width, page.height, 4, pixels.data(), page.width * 4))
        Fail("cannot write " + path);
}

// Page files of an earlier build, which a stale reader could otherwise still find.
void RemoveOtherPages(const std::vector<Page>& pages, const std::filesystem::path& dir) {
    std::set<std::string> current;
    for (const Page& page : pages) current.insert(page.file);
    std::regex pageFile("atlas.*\\.png");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, pageFile) && !current.count(name)) std::filesystem::remove(entry.path());
    }
}

void WriteIndex(const std::vector<Sprite>& sprites, const std::vector<Page>& pages, const Options& options) {
    std::vector<const Sprite*> byName;
    for (const Sprite& sprite : sprites) byName.push_back(&sprite);
    std::sort(byName.begin(), byName.end(),
              [](const Sprite* a, const Sprite* b) { return a->name < b->name; });
    std::ofstream out(options.txt);
    out << "atlas " << options.scale << ' ' << pages.size() << '\n';
    for (const Page& page : pages) out << page.file << ' ' << page.width << ' ' << page.height << '\n';
    for (const Sprite* s : byName)
        out << s->name << ' ' << s->page << ' ' << s->x << ' ' << s->y << ' ' << s->w << ' ' << s->h << ' '
            << s->designW << ' ' << s->designH << (Opaque(*s) ? " opaque" : MarginsField(*s)) << '\n';
    if (!out) Fail("cannot write " + options.txt);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    // stb's deflate at its default level takes seconds on big pages; the files are only a build
    // product, so a quick level keeps rebuilds fast.
    stbi_write_png_compression_level = 2;
    stbi_write_force_png_filter = 1;  // "sub": cheap, and flat art compresses well with it
    std::vector<Sprite> sprites = ReadInputs(options);
    if (!options.catalog.empty()) CheckCatalog(sprites, options.catalog);

    const std::vector<Page> pages = PackPages(sprites, options.pageSize);
    const std::filesystem::path dir = std::filesystem::path(options.txt).parent_path();
    for (const Page& page : pages) WritePage(page, dir);
    RemoveOtherPages(pages, dir);
    WriteIndex(sprites, pages, options);

    long long used = 0, area = 0;
    for (const Sprite& s : sprites) used += (long long)(s.w + 2 * kPadding) * (s.h + 2 * kPadding);
    for (const Page& page : pages) area += (long long)page.width * page.height;
    std::printf("atlaspack: %zu sprites on %zu pages, %.1f Mpixels (%.0f%% used)\n", sprites.size(),
                pages.size(), area / 1e6, 100.0 * used / double(area));
    return 0;
}
