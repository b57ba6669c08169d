// MemorySettingsStorage: settings kept for the run only, as the headless runner and the tests
// keep them; a test reads what was written.
#pragma once

#include <string>

#include "SettingsStorage.h"

namespace farm {

class MemorySettingsStorage : public SettingsStorage {
public:
    ReadResult Read(std::string& text, std::string&) override {
        if (!_kept) return ReadResult::Missing;
        text = _text;
        return ReadResult::Read;
    }
    bool Write(const std::string& text, std::string&) override {
        _text = text;
        _kept = true;
        return true;
    }
    std::string Where() const override { return "memory"; }

    const std::string& text() const { return _text; }

private:
    std::string _text;
    bool _kept = false;
};

}  // namespace farm
