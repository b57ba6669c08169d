/*
 * Resolves an operation name against the tables of an object's components and calls the matches.
 * The call and the yes/no question share one lookup, so they agree on what a component offers.
 */
#include "Operation.h"

#include "Component.h"
#include "Object.h"

namespace farm {

namespace {
// The first entry wins if a table lists a name twice.
const Operation* FindOperation(const Component& c, const std::string& name) {
    for (const Operation& op : c.Operations())
        if (op.name == name) return &op;
    return nullptr;
}
}  // namespace

bool InvokeOperation(Object& target, const std::string& operation, const OperationArg& arg) {
    bool found = false;
    // Copy the list: an operation may add components to its own object.
    std::vector<Handle<Component>> components;
    // Handles, not pointers: a component that an earlier call destroyed then reads as null and is
    // skipped.
    for (const auto& c : target.components()) components.emplace_back(c.get());
    for (const auto& h : components)
        if (Component* c = h.get())
            if (const Operation* op = FindOperation(*c, operation)) {
                op->call(*c, arg);
                found = true;
            }
    return found;
}

void Invoke(const Binding& binding) {
    if (Object* target = binding.target.get())
        InvokeOperation(*target, binding.operation, binding.arg);
}

bool OffersOperation(const Object& target, const std::string& operation) {
    for (const auto& c : target.components())
        if (FindOperation(*c, operation)) return true;
    return false;
}

}  // namespace farm
