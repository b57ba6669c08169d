#include "Handle.h"

namespace farm {

namespace {
CloneMap* activeCloneMap = nullptr;  // main thread only, like everything in the scene model
}

CloneMap::CloneMap() : _previous(activeCloneMap) {
    activeCloneMap = this;
}
CloneMap::~CloneMap() {
    activeCloneMap = _previous;
}

std::shared_ptr<LifeToken> CloneMap::Remap(const std::shared_ptr<LifeToken>& from) {
    if (!activeCloneMap || !from) return from;
    auto it = activeCloneMap->_map.find(from.get());
    return it == activeCloneMap->_map.end() ? from : it->second;
}

}  // namespace farm
