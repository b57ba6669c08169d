/*
 * Reads and replaces one small text file through POSIX calls, telling a missing file apart from
 * one that cannot be read. Writing goes in a fixed order (folders, temporary file, flush, close,
 * rename), and a failure at one step ends it there. Messages for failed calls come from errno, so
 * Why() runs before any later call that could change it.
 */
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace farm {

namespace {
std::string Why() {
    return std::strerror(errno);
}

// Makes the folder and those above it, readable by the user alone.
bool MakeFolders(const std::string& folder, std::string& error) {
    // Starting at 1 skips a leading slash, so no empty name reaches mkdir. For "/home/a" it makes
    // "/home" at 5, then "/home/a" at 7, the end.
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make " + part + ": " + Why();
            return false;
        }
    }
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop goes on from done. A result of 0
        // counts as failure, or the loop could spin forever.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::string SettingsFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // As the XDG base-directory rules have it: a relative path is invalid and is ignored.
    if (config && config[0] == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.config";
    } else {
        return {};
    }
    return base + "/farm-minigames/settings";
}

std::string SettingsFile::TemporaryPath() const {
    return _path + ".new-" + std::to_string(getpid());
}

SettingsStorage::ReadResult SettingsFile::Read(std::string& text, std::string& error) {
    const int fd = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = Why();
        return ReadResult::Failed;
    }
    struct stat info {};
    // Exactly 65536 bytes still pass. If fstat fails, info stays zeroed, so the second message is
    // chosen.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) > kLargest) {
        error =
            S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a settings file (too large, or not a file)";
        close(fd);
        return ReadResult::Failed;
    }
    text.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Why();
            close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // The file may have grown since fstat, so the limit is checked again on what was really
        // read.
        if (text.size() > kLargest) {
            error = "it is not a settings file (too large)";
            close(fd);
            return ReadResult::Failed;
        }
    }
    close(fd);
    return ReadResult::Read;
}

bool SettingsFile::Write(const std::string& text, std::string& error) {
    const size_t slash = _path.rfind('/');
    // A bare name, or a file directly under the root, has no folder to make.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(_path.substr(0, slash), error)) return false;
    // One temporary name per process: two games open at once never write into the same one.
    const std::string temporary = TemporaryPath();
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + temporary + ": " + Why();
        return false;
    }
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    // Kept now because close may overwrite errno; when it is empty below, the failure was close's
    // own.
    const std::string why = written ? "" : Why();
    if (close(fd) != 0 || !written) {
        error = "cannot write " + temporary + ": " + (why.empty() ? Why() : why);
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), _path.c_str()) != 0) {
        error = "cannot rename " + temporary + ": " + Why();
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace farm
