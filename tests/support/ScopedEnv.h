// Test support: an environment variable set (or, with no value, unset) for as long as the
// object lives, and put back as it was after. The window and the GL driver read theirs when
// they start, so a test that changes one must not leave it changed for the next.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace farm::testing {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_before)
            setenv(_name, _before->c_str(), 1);
        else
            unsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _before;
};

}  // namespace farm::testing
