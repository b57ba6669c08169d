// SettingsStorage: where the app keeps the few settings a grown-up chooses, as one small text:
// a file on the desktop, the page's local storage in a browser, memory in the headless runner
// and the tests. The text is read once at start-up and replaced whole when a setting changes;
// what it says is the shell's business (SettingsStore).
#pragma once

#include <string>

namespace farm {

class SettingsStorage {
public:
    enum class ReadResult { Read, Missing, Failed };

    virtual ~SettingsStorage() = default;
    // The kept text; Missing when nothing was ever kept; Failed, with `error` saying why, when
    // something is there that cannot be read.
    virtual ReadResult Read(std::string& text, std::string& error) = 0;
    // Replaces the kept text whole; on failure keeps what was there and says why in `error`.
    virtual bool Write(const std::string& text, std::string& error) = 0;
    // Where the text is kept, for log lines.
    virtual std::string Where() const = 0;
};

}  // namespace farm
