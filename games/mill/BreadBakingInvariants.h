// The bread stage's promises, checked by the monkey after every frame.
#pragma once

#include <string>

namespace farm {

class Engine;

std::string CheckBreadBakingInvariants(const Engine& engine);

}  // namespace farm
