// The app manager's scene object, made by the title scene: GameManager, AdsManager and
// InterstitialAds with the transition overlay, the element the cut-out hides (a little rabbit
// hopping while the screen is shut), the advert card and the sound-effect source. Its children
// keep this order: the cut-out hides the first child's first child.
#pragma once

#include "Scene.h"

namespace farm {

Object& BuildAppManager(Scene& scene);

}  // namespace farm
