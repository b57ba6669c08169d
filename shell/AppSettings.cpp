/*
 * Looks up the settings in force and checks the form of identifiers and handles. Lookups ask the
 * engine each time; the checks share one length-and-character test and read no settings.
 */
#include "AppSettings.h"

#include <algorithm>
#include <cctype>

#include "Engine.h"

namespace farm {

namespace {
template <class Allowed>
bool AllOf(std::string_view text, size_t minLength, size_t maxLength, Allowed allowed) {
    // Both bounds are inclusive. The cast matters: the cctype functions are undefined for negative
    // char values.
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(),
                       [&](char c) { return allowed(static_cast<unsigned char>(c)); });
}

bool IsAsciiAlnum(unsigned char c) {
    // The ASCII bound keeps out higher bytes that some locales count as letters.
    return c < 0x80 && std::isalnum(c);
}
}  // namespace

const AppSettings& AppSettings::Current() {
    // Static, so the returned reference outlives the call.
    static const AppSettings defaults;
    const AppSettings* provided = engine().Service<AppSettings>();
    return provided ? *provided : defaults;
}

AppSettings* AppSettings::Provided() {
    return engine().Service<AppSettings>();
}

bool AppSettings::IsGameId(std::string_view text) {
    return AllOf(text, 7, 7, [](unsigned char c) { return c < 0x80 && std::isdigit(c); });
}

bool AppSettings::IsAdUnit(std::string_view text) {
    return AllOf(text, 1, 64, [](unsigned char c) { return IsAsciiAlnum(c) || c == '_' || c == '-'; });
}

bool AppSettings::IsPlainHandle(std::string_view text) {
    // A dot only between other characters: ".", ".." and "a..b" are steps of a path, not names.
    return AllOf(text, 1, 30, [](unsigned char c) { return IsAsciiAlnum(c) || c == '.' || c == '_'; }) &&
           text.front() != '.' && text.back() != '.' && text.find("..") == std::string_view::npos;
}

}  // namespace farm
