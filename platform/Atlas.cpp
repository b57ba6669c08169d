#include "Atlas.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace farm {

namespace {

bool Blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The next line that holds something, counting every line read; false at the end.
bool NextLine(std::istream& lines, std::string& line, int& number) {
    while (std::getline(lines, line)) {
        ++number;
        if (!Blank(line)) return true;
    }
    ++number;  // the line after the last
    return false;
}

// A plain file name beside the index: nothing that reaches into another folder.
bool IsPageFileName(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0 &&
           file.find_first_of("/\\") == std::string::npos && file.find("..") == std::string::npos;
}

bool ParsePage(const std::string& line, AtlasPage& page) {
    std::istringstream fields(line);
    std::string extra;
    return fields >> page.file >> page.width >> page.height && !(fields >> extra) &&
           IsPageFileName(page.file) && page.width > 0 && page.height > 0 &&
           page.width <= Atlas::kMaxPageSide && page.height <= Atlas::kMaxPageSide;
}

}  // namespace

bool Atlas::Load(const std::string& path) {
    Clear();
    std::error_code failed;
    const auto bytes = std::filesystem::file_size(path, failed);
    if (failed) {
        error_ = "cannot read it: " + failed.message();
        return false;
    }
    if (bytes > kMaxIndexBytes) {
        error_ = "it is " + std::to_string(bytes) + " bytes, far more than any art needs";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

bool Atlas::Parse(std::string_view text) {
    Clear();
    std::istringstream lines{std::string(text)};
    std::string line, header, extra;
    int pageCount = 0, number = 0;
    const auto damaged = [&](const char* why) {
        Clear();
        error_ = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    bool good = NextLine(lines, line, number);
    if (good) {
        std::istringstream fields(line);
        good = fields >> header >> scale_ >> pageCount && !(fields >> extra) && header == "atlas" &&
               scale_ > 0 && pageCount > 0 && pageCount <= kMaxPages;
    }
    if (!good) return damaged("no header \"atlas SCALE PAGES\"");
    for (int i = 0; i < pageCount; ++i) {
        AtlasPage page;
        if (!NextLine(lines, line, number) || !ParsePage(line, page))
            return damaged("a page must be a PNG of 1 to 8192 pixels a side beside the index");
        pages_.push_back(std::move(page));
    }
    while (NextLine(lines, line, number))
        if (!ParseSprite(line)) return damaged("not a sprite inside its page");
    return true;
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
    error_.clear();
}

}  // namespace farm
