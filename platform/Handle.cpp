#include "Handle.h"

namespace farm {

namespace {
CloneMap* activeCloneMap = nullptr;  // main thread only, like everything in the scene model
}

CloneMap::CloneMap() : previous_(activeCloneMap) { activeCloneMap = this; }
CloneMap::~CloneMap() { activeCloneMap = previous_; }

std::shared_ptr<LifeToken> CloneMap::Remap(const std::shared_ptr<LifeToken>& from) {
    if (!activeCloneMap || !from) return from;
    auto it = activeCloneMap->map_.find(from.get());
    return it == activeCloneMap->map_.end() ? from : it->second;
}

}  // namespace farm
