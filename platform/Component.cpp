#include "Component.h"

#include "Engine.h"

namespace farm {

Component::Component() : _token(std::make_shared<LifeToken>()) {}

// A copy is a new component: it keeps the fields (copied by the derived class) but not the
// identity, the owner or the lifecycle. Inside a template copy it takes the token prepared for
// it, so that handles to the original inside the copied subtree now lead here.
Component::Component(const Component& other) : enabled(other.enabled), _token(CloneMap::Remap(other._token)) {
    if (_token == other._token) _token = std::make_shared<LifeToken>();
}

Component::~Component() {
    if (_token->target == this) _token->target = nullptr;
}

const OperationTable& Component::Operations() const {
    static const OperationTable none;
    return none;
}

void Component::StartRoutine(Routine routine) {
    if (!_object->activeInHierarchy()) {
        engine().Log("Routine couldn't be started because the object '" + _object->name + "' is inactive");
        return;
    }
    engine().routines().Start(_token, std::move(routine));
}

void Component::StopAllRoutines() {
    engine().routines().StopAll(_token.get());
}

}  // namespace farm

namespace farm {
int NextComponentTypeId() {
    static int next = 0;
    return next++;
}
}  // namespace farm
