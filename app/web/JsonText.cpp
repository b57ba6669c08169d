/*
 * Quotes a string for JSON by escaping quotes, backslashes and control bytes; other bytes, UTF-8
 * included, pass unchanged.
 */
#include "JsonText.h"

namespace farm {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}  // namespace

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace farm
