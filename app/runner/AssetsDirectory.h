// AssetsDirectory: where the asset build put the art and sounds: the folder "assets" beside
// the binary (build/farm and build/assets/), wherever the binary is started from.
#pragma once

#include <string>

namespace farm {

std::string AssetsDirectory();

}  // namespace farm
