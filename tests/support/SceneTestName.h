// SceneTestName: a scene's name as a GoogleTest name for a case run on it ("MiniGame5-2" ->
// "MiniGame5_2"), since a test name holds only letters, digits and underscores.
#pragma once

#include <algorithm>
#include <string>

namespace farm {

inline std::string SceneTestName(std::string scene) {
    std::replace(scene.begin(), scene.end(), '-', '_');
    return scene;
}

}  // namespace farm
