// MG6S2MangkokManager: marks the bowl of the bread stage. The bowl's trigger (tag "Cart")
// and its first child (the pouring point) are what the ingredients and the mixer look for;
// the bowl itself does nothing.
#pragma once

#include "Component.h"

namespace farm {

class MG6S2MangkokManager : public ComponentOf<MG6S2MangkokManager> {};

}  // namespace farm
