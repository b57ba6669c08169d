// Colours that must read at a glance: every piece of the win's confetti stands out from every
// grass green of the backgrounds it falls over (a green piece on the grass was simply gone).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace farm {
namespace {

const std::filesystem::path kArt = std::filesystem::path(__FILE__).parent_path() / "../../assets/art";
constexpr const char* kOutline = "#3b2a20";  // the art's ink, around everything

using Lab = std::array<double, 3>;
struct Rgb {
    double r, g, b;  // 0..1
};

Rgb Parse(const std::string& hex) {
    const auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

// CIE L*a*b* (D65), in which a distance of about 2.3 is just noticeable and above 30 is plain.
Lab ToLab(const Rgb& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// A saturated colour between yellow-green and blue-green: the grass, the hills, the leaves.
bool IsGrassGreen(const Rgb& c) {
    const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    if (high <= 0 || high != c.g) return false;
    const double saturation = (high - low) / (1 - std::abs(high + low - 1) + 1e-9);
    double hue = 60 * ((c.b - c.r) / (high - low + 1e-9) + 2);
    return saturation >= 0.25 && hue >= 70 && hue <= 160;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The colours an art file paints with (fills and strokes), less its ink outline and white.
std::set<std::string> PaintsOf(const std::string& svg, const char* attribute) {
    std::set<std::string> colours;
    const std::regex paint(std::string(attribute) + "=\"(#[0-9a-fA-F]{6})\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it) {
        std::string colour = (*it)[1];
        std::transform(colour.begin(), colour.end(), colour.begin(), ::tolower);
        if (colour != kOutline && colour != "#ffffff") colours.insert(colour);
    }
    return colours;
}

TEST(ArtColourTest, EveryConfettiPieceStandsOutFromEveryGrassItFallsOn) {
    std::set<std::string> grass;
    for (const auto& family : std::filesystem::directory_iterator(kArt)) {
        if (!family.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(family.path())) {
            const std::string name = file.path().filename().string();
            if (name.find("_bg") == std::string::npos || file.path().extension() != ".svg") continue;
            for (const std::string& colour : PaintsOf(Read(file.path()), "fill"))
                if (IsGrassGreen(Parse(colour))) grass.insert(colour);
        }
    }
    ASSERT_GE(grass.size(), 3u) << "the backgrounds' greens were not found";

    int pieces = 0;
    for (const auto& file : std::filesystem::directory_iterator(kArt / "shell")) {
        const std::string name = file.path().stem().string();
        if (name.rfind("confetti_", 0) != 0) continue;
        ++pieces;
        const std::string svg = Read(file.path());
        std::set<std::string> paints = PaintsOf(svg, "fill");
        for (const std::string& stroke : PaintsOf(svg, "stroke")) paints.insert(stroke);
        ASSERT_FALSE(paints.empty()) << name;
        // The piece's strongest colour, against the grass nearest to it.
        double best = 0;
        std::string nearest;
        for (const std::string& paint : paints) {
            double closest = 1e9;
            std::string grassNearest;
            for (const std::string& green : grass) {
                const double d = Distance(ToLab(Parse(paint)), ToLab(Parse(green)));
                if (d < closest) closest = d, grassNearest = green;
            }
            if (closest > best) best = closest, nearest = grassNearest;
        }
        EXPECT_GT(best, 30) << name << " is hard to see on the grass " << nearest;
    }
    EXPECT_GE(pieces, 6);
}

}  // namespace
}  // namespace farm
