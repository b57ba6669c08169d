// JsonText: a string as a JSON string literal, for the little JSON the page reads.
#pragma once

#include <string>

namespace farm {

std::string JsonText(const std::string& text);

}  // namespace farm
