#include "Atlas.h"

#include <fstream>
#include <sstream>

namespace farm {

namespace {

bool Blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The next line that holds something; false at the end.
bool NextLine(std::istream& lines, std::string& line) {
    while (std::getline(lines, line))
        if (!Blank(line)) return true;
    return false;
}

bool ParsePage(const std::string& line, AtlasPage& page) {
    std::istringstream fields(line);
    std::string extra;
    return fields >> page.file >> page.width >> page.height && !(fields >> extra) && page.width > 0 &&
           page.height > 0;
}

}  // namespace

bool Atlas::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

bool Atlas::Parse(std::string_view text) {
    Clear();
    std::istringstream lines{std::string(text)};
    std::string line, header, extra;
    int pageCount = 0;
    bool good = NextLine(lines, line);
    if (good) {
        std::istringstream fields(line);
        good = fields >> header >> scale_ >> pageCount && !(fields >> extra) && header == "atlas" &&
               scale_ > 0 && pageCount > 0;
    }
    for (int i = 0; good && i < pageCount; ++i) {
        AtlasPage page;
        good = NextLine(lines, line) && ParsePage(line, page);
        pages_.push_back(std::move(page));
    }
    while (good && NextLine(lines, line)) good = ParseSprite(line);
    if (!good) Clear();
    return good;
}

bool Atlas::ParseSprite(const std::string& line) {
    std::istringstream fields(line);
    AtlasEntry e;
    int designW = 0, designH = 0;
    std::string extra;
    if (!(fields >> e.name >> e.page >> e.x >> e.y >> e.width >> e.height >> designW >> designH))
        return false;
    if (fields >> extra) e.opaque = extra == "opaque";
    if ((!e.opaque && !extra.empty()) || (fields >> extra) || e.page < 0 ||
        e.page >= static_cast<int>(pages_.size()) || entries_.count(e.name))
        return false;
    const AtlasPage& page = pages_[e.page];
    const bool inside = e.x >= 0 && e.y >= 0 && e.width > 0 && e.height > 0 && e.x + e.width <= page.width &&
                        e.y + e.height <= page.height && designW > 0 && designH > 0;
    if (!inside) return false;
    e.u0 = float(e.x) / float(page.width);
    e.v0 = float(e.y) / float(page.height);
    e.u1 = float(e.x + e.width) / float(page.width);
    e.v1 = float(e.y + e.height) / float(page.height);
    e.designSize = {float(designW), float(designH)};
    e.worldSize = e.designSize / kDesignPixelsPerUnit;
    std::string name = e.name;
    entries_.emplace(std::move(name), std::move(e));
    return true;
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void Atlas::Clear() {
    entries_.clear();
    pages_.clear();
    scale_ = 0;
}

}  // namespace farm
