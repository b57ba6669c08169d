#include "Atlas.h"

#include <fstream>
#include <sstream>

namespace farm {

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
    std::string header;
    if (!(lines >> header >> width_ >> height_ >> scale_) || header != "atlas" || width_ <= 0 ||
        height_ <= 0 || scale_ <= 0) {
        Clear();
        return false;
    }
    std::string line;
    std::getline(lines, line);  // rest of the header line
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        AtlasEntry e;
        int designW = 0, designH = 0;
        std::string extra;
        bool inside = fields >> e.name >> e.x >> e.y >> e.width >> e.height >> designW >> designH &&
                      !(fields >> extra) && e.x >= 0 && e.y >= 0 && e.width > 0 && e.height > 0 &&
                      e.x + e.width <= width_ && e.y + e.height <= height_ && designW > 0 && designH > 0;
        if (!inside || entries_.count(e.name)) {
            Clear();
            return false;
        }
        e.u0 = float(e.x) / float(width_);
        e.v0 = float(e.y) / float(height_);
        e.u1 = float(e.x + e.width) / float(width_);
        e.v1 = float(e.y + e.height) / float(height_);
        e.designSize = {float(designW), float(designH)};
        e.worldSize = e.designSize / kDesignPixelsPerUnit;
        std::string name = e.name;
        entries_.emplace(std::move(name), std::move(e));
    }
    return true;
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void Atlas::Clear() {
    entries_.clear();
    width_ = height_ = scale_ = 0;
}

}  // namespace farm
