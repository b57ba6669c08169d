/*
 * Turns the text index of the packed art into a list of pages and a map of sprites by name. Load
 * checks the file's size, reads it and hands the text to Parse, which takes the header, then the
 * pages, then the sprites. That order matters: a sprite is checked against, and scaled by, a page
 * already read. One bad line throws away everything read so far, so a caller gets a whole index or
 * an empty one.
 */
#include "Atlas.h"

#include <filesystem>

#include "TextWords.h"

namespace farm {

namespace {

// The next line that holds something, counting every line read; false at the end.
class Lines {
public:
    explicit Lines(std::string_view text) : _lines(SplitLines(text)) {}
    // At the end the number is one past the last line, so an error about something absent points
    // there: after two lines it says 3.
    bool Next(std::vector<std::string_view>& words, int& number) {
        while (_next < _lines.size()) {
            ++number;
            words = SplitWords(_lines[_next++]);
            if (!words.empty()) return true;
        }
        ++number;  // the line after the last
        return false;
    }

private:
    std::vector<std::string_view> _lines;
    size_t _next = 0;
};

// A plain file name beside the index: nothing that reaches into another folder.
bool IsPageFileName(const std::string& file) {
    // The length test refuses a bare ".png" and keeps the subtraction after it from wrapping
    // around.
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0 &&
           file.find_first_of("/\\") == std::string::npos && file.find("..") == std::string::npos;
}

bool ParsePage(const std::vector<std::string_view>& words, AtlasPage& page) {
    if (words.size() != 3) return false;
    page.file = std::string(words[0]);
    return ParseInt(words[1], page.width) && ParseInt(words[2], page.height) && IsPageFileName(page.file) &&
           page.width > 0 && page.height > 0 && page.width <= Atlas::kMaxPageSide &&
           page.height <= Atlas::kMaxPageSide;
}

}  // namespace

bool Atlas::Load(const std::string& path) {
    Clear();
    std::error_code failed;
    const auto bytes = std::filesystem::file_size(path, failed);
    if (failed) {
        _error = "cannot read it: " + failed.message();
        return false;
    }
    // Tested before the read, so an oversized file is not brought into memory.
    if (bytes > kMaxIndexBytes) {
        _error = "it is " + std::to_string(bytes) + " bytes, far more than any art needs";
        return false;
    }
    std::string text;
    if (!ReadWholeFile(path, text)) {
        _error = "cannot read it";
        return false;
    }
    return Parse(text);
}

bool Atlas::Parse(std::string_view text) {
    Clear();
    Lines lines(text);
    std::vector<std::string_view> words;
    int pageCount = 0, number = 0;
    // Clear empties the error too, so the message is set after it. The number is captured by
    // reference and names the line read last.
    const auto damaged = [&](const char* why) {
        Clear();
        _error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    bool good = lines.Next(words, number);
    if (good) {
        good = words.size() == 3 && words[0] == "atlas" && ParseInt(words[1], _scale) &&
               ParseInt(words[2], pageCount) && _scale > 0 && pageCount > 0 && pageCount <= kMaxPages;
    }
    if (!good) return damaged("no header \"atlas SCALE PAGES\"");
    for (int i = 0; i < pageCount; ++i) {
        AtlasPage page;
        if (!lines.Next(words, number) || !ParsePage(words, page))
            return damaged("a page must be a PNG of 1 to 8192 pixels a side beside the index");
        _pages.push_back(std::move(page));
    }
    // The sprite loop runs the number past the end, so the last page's line is kept for the
    // message: with the header on 1, pages on 2 and 3 and no sprites, the error names 3.
    const int lastPage = number;
    while (lines.Next(words, number))
        if (!ParseSprite(words)) return damaged("not a sprite inside its page");
    // Pages and nothing on them: every picture would be missing, and nothing would say why.
    if (_entries.empty()) {
        number = lastPage;
        return damaged("pages but no sprite after them");
    }
    return true;
}

bool Atlas::ParseSprite(const std::vector<std::string_view>& words) {
    AtlasEntry e;
    int designW = 0, designH = 0;
    // Eight fields, and "opaque" after them for a sprite without a see-through pixel, or its
    // four see-through margins.
    if (words.size() != 8 && words.size() != 9 && words.size() != 12) return false;
    e.name = std::string(words[0]);
    int* const numbers[] = {&e.page, &e.x, &e.y, &e.width, &e.height, &designW, &designH};
    for (size_t i = 0; i < std::size(numbers); ++i)
        if (!ParseInt(words[i + 1], *numbers[i])) return false;
    if (words.size() == 9) {
        if (words[8] != "opaque") return false;
        e.opaque = true;
    }
    int margins[4] = {0, 0, 0, 0};  // left, top, right, bottom
    if (words.size() == 12)
        for (int i = 0; i < 4; ++i)
            if (!ParseInt(words[8 + i], margins[i]) || margins[i] < 0) return false;
    // Must come before the page is looked up below. A name seen twice fails the whole index rather
    // than letting one sprite hide the other.
    if (e.page < 0 || e.page >= static_cast<int>(_pages.size()) || _entries.count(e.name)) return false;
    const AtlasPage& page = _pages[e.page];
    const bool inside = e.x >= 0 && e.y >= 0 && e.width > 0 && e.height > 0 && e.x + e.width <= page.width &&
                        e.y + e.height <= page.height && designW > 0 && designH > 0;
    // Something must stay visible: with a width of 10, margins of 5 and 4 pass, 5 and 5 do not.
    if (!inside || margins[0] + margins[2] >= e.width || margins[1] + margins[3] >= e.height) return false;
    e.clearLeft = float(margins[0]) / float(e.width), e.clearRight = float(margins[2]) / float(e.width);
    e.clearTop = float(margins[1]) / float(e.height), e.clearBottom = float(margins[3]) / float(e.height);
    // On a page 1024 wide, x 512 and width 256 give u0 0.5 and u1 0.75.
    e.u0 = float(e.x) / float(page.width);
    e.v0 = float(e.y) / float(page.height);
    e.u1 = float(e.x + e.width) / float(page.width);
    e.v1 = float(e.y + e.height) / float(page.height);
    e.designSize = {float(designW), float(designH)};
    e.worldSize = e.designSize / kDesignPixelsPerUnit;
    std::string name = e.name;
    _entries.emplace(std::move(name), std::move(e));
    return true;
}

// The pointer leads into the map and holds only until the next Load or Parse, which clears the map
// even when it then fails.
const AtlasEntry* Atlas::Find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

void Atlas::Clear() {
    _entries.clear();
    _pages.clear();
    _scale = 0;
    _error.clear();
}

}  // namespace farm
