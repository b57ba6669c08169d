// WebSettingsStorage: the grown-ups' settings in the page's local storage, under the key
// "farm-minigames/settings", as the same text as the desktop's file. Its browser half is
// WebSettingsStorage.js.
#pragma once

#include "SettingsStorage.h"

namespace farm {

class WebSettingsStorage : public SettingsStorage {
public:
    ReadResult Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string Where() const override { return "the page's local storage"; }
};

}  // namespace farm
