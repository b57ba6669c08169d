// SettingsFile: the desktop's settings, kept in $XDG_CONFIG_HOME/farm-minigames/settings (or
// ~/.config/farm-minigames/settings). It is written whole to a temporary file beside it, flushed
// to the disk and renamed over the old one, so that a crash or a full disk never leaves half a
// file: the old one stays until the new one is whole. A file larger than a settings file can be
// is refused unread.
#pragma once

#include <string>

#include "SettingsStorage.h"

namespace farm {

class SettingsFile : public SettingsStorage {
public:
    static constexpr size_t kLargest = 64 * 1024;

    explicit SettingsFile(std::string path) : _path(std::move(path)) {}
    // The file's usual place; "" when neither XDG_CONFIG_HOME nor HOME says where that is.
    static std::string DefaultPath();

    ReadResult Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string Where() const override { return _path; }
    // Beside the file, named for this process: written whole, then renamed over the file.
    std::string TemporaryPath() const;

private:
    std::string _path;
};

}  // namespace farm
