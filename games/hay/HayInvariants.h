// What the hay lanes and the hay-cart run promise in any frame, however the child plays:
// checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold. The lanes: at most one walk button, the one for the lane's
// direction, shown only while the rabbit waits; one marker cleared per finished lane; the camera
// on the field being played; the rabbit standing, walking (12) or walking itself (10).
std::string CheckHayLanesInvariants(const Engine& engine);

// "" while the run's promises hold: the rabbit in or between lanes -1 to 1, as many order icons
// shown as bales are left, no more bales on the cart than it has slots, the cow in a lane.
std::string CheckHayCartInvariants(const Engine& engine);

}  // namespace farm
