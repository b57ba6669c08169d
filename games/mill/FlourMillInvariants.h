// The flour mill's promises, checked by the monkey after every frame.
#pragma once

#include <string>

namespace farm {

class Engine;

std::string CheckFlourMillInvariants(const Engine& engine);

}  // namespace farm
