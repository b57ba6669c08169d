// What the hay lanes and the hay-cart run promise in any frame, however the child plays:
// checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold. The lanes: at most one walk button, the one for the lane's
// direction, shown only while the rabbit waits; one marker cleared per finished lane; the camera
// on the field being played; the rabbit standing, walking (12) or walking itself (10).
std::string CheckMG5Invariants(const Engine& engine);

}  // namespace farm
