// Named operations: buttons and animation events call a component's public operations by
// name, the way a scene file would. Each component type lists the operations a scene may
// bind; a scene that binds a name nobody lists fails when it is built, not when a child taps.
#pragma once

#include <cstring>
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

// How an operation calls a member function of its type: the member pointer kept as bytes
// beside the one function that knows the type, so that every operation of every type shares
// one std::function implementation (a lambda per type made one each, a tenth of a kilobyte).
struct OperationCall {
    using Invoker = void (*)(const OperationCall&, Component&, const OperationArg&);
    Invoker invoke;
    unsigned char member[sizeof(void(Component::*)())];
    void operator()(Component& c, const OperationArg& arg) const { invoke(*this, c, arg); }
};

template <class T, class Fn>
OperationCall MakeOperationCall(Fn fn, OperationCall::Invoker invoke) {
    static_assert(sizeof fn == sizeof OperationCall::member);
    OperationCall call{invoke, {}};
    std::memcpy(call.member, &fn, sizeof fn);
    return call;
}

template <class T>
void CallMember(const OperationCall& call, Component& c, const OperationArg&) {
    void (T::*fn)();
    std::memcpy(&fn, call.member, sizeof fn);
    (static_cast<T&>(c).*fn)();
}

template <class T, class Arg>
void CallMemberWith(const OperationCall& call, Component& c, const OperationArg& arg) {
    using Plain = std::remove_cvref_t<Arg>;
    void (T::*fn)(Arg);
    std::memcpy(&fn, call.member, sizeof fn);
    const Plain* value = std::get_if<Plain>(&arg);
    (static_cast<T&>(c).*fn)(value ? *value : Plain{});
}

// Op("SelectLevel", &GameManager::SelectLevel) for operations taking nothing, a string, an int or a float.
template <class T>
Operation Op(std::string name, void (T::*fn)()) {
    return {std::move(name), MakeOperationCall<T>(fn, &CallMember<T>)};
}
template <class T, class Arg>
Operation Op(std::string name, void (T::*fn)(Arg)) {
    return {std::move(name), MakeOperationCall<T>(fn, &CallMemberWith<T, Arg>)};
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
