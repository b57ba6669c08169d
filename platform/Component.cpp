#include "Component.h"

#include "Engine.h"

namespace farm {

Component::Component() : token_(std::make_shared<LifeToken>()) {}

// A copy is a new component: it keeps the fields (copied by the derived class) but not the
// identity, the owner or the lifecycle. Inside a template copy it takes the token prepared for
// it, so that handles to the original inside the copied subtree now lead here.
Component::Component(const Component& other) : enabled(other.enabled), token_(CloneMap::Remap(other.token_)) {
    if (token_ == other.token_) token_ = std::make_shared<LifeToken>();
}

Component::~Component() {
    if (token_->target == this) token_->target = nullptr;
}

const OperationTable& Component::Operations() const {
    static const OperationTable none;
    return none;
}

void Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) {
        engine().Log("Routine couldn't be started because the object '" + object_->name + "' is inactive");
        return;
    }
    engine().routines().Start(token_, std::move(routine));
}

void Component::StopAllRoutines() {
    engine().routines().StopAll(token_.get());
}

}  // namespace farm

namespace farm {
int NextComponentTypeId() {
    static int next = 0;
    return next++;
}
}  // namespace farm
