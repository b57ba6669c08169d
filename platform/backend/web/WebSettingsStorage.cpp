/*
 * Reads and writes the settings text through the farm_settings_ functions, telling nothing stored
 * yet (Missing) from storage that cannot be read (Failed).
 */
#include "WebSettingsStorage.h"

#include <cstdlib>

extern "C" {
int farm_settings_status();
char* farm_settings_read();
int farm_settings_write(const char* text);
}

namespace farm {

SettingsStorage::ReadResult WebSettingsStorage::Read(std::string& text, std::string& error) {
    const int status = farm_settings_status();
    if (status == 0) return ReadResult::Missing;
    // A negative status skips the read and ends as Failed, as does a null result.
    char* kept = status > 0 ? farm_settings_read() : nullptr;
    if (!kept) {
        error = "the browser refuses local storage";
        return ReadResult::Failed;
    }
    text = kept;
    // The returned text is ours to free, once copied.
    std::free(kept);
    return ReadResult::Read;
}

bool WebSettingsStorage::Write(const std::string& text, std::string& error) {
    if (farm_settings_write(text.c_str())) return true;
    error = "the browser refused to keep it (local storage full or turned off)";
    return false;
}

}  // namespace farm
