// Named operations: buttons and animation events call a component's public operations by
// name, the way a scene file would. Each component type lists the operations a scene may
// bind; a scene that binds a name nobody lists fails when it is built, not when a child taps.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Handle.h"

namespace farm {

class Component;
class Object;

using OperationArg = std::variant<std::monostate, std::string, int, float>;

struct Operation {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
};
using OperationTable = std::vector<Operation>;

// Op("SelectLevel", &GameManager::SelectLevel) for operations taking nothing, a string, an int or a float.
template <class T>
Operation Op(std::string name, void (T::*fn)()) {
    return {std::move(name), [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); }};
}
template <class T, class Arg>
Operation Op(std::string name, void (T::*fn)(Arg)) {
    using Plain = std::remove_cvref_t<Arg>;
    return {std::move(name), [fn](Component& c, const OperationArg& arg) {
                const Plain* value = std::get_if<Plain>(&arg);
                (static_cast<T&>(c).*fn)(value ? *value : Plain{});
            }};
}

// A binding made by a scene: call `operation` on whichever components of `target` offer it.
struct Binding {
    Handle<Object> target;
    std::string operation;
    OperationArg arg;
};

// Calls the operation on every component of the object that lists it; false when none does.
bool InvokeOperation(Object& target, const std::string& operation, const OperationArg& arg);
bool OffersOperation(const Object& target, const std::string& operation);
// Invokes a binding; a binding whose target is gone is logged and does nothing.
void Invoke(const Binding& binding);

}  // namespace farm
