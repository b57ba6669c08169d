// AssetsDirectory: where the art and sounds are: FARM_ASSETS, the build tree's "assets" folder beside
// the binary, or an installed tree's share/farm-minigames/, wherever the binary is started from.
#pragma once

#include <string>

namespace farm {

std::string AssetsDirectory();

}  // namespace farm
