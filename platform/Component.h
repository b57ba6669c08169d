// Component: the base of every behaviour on a scene object.
//
// The hooks are called by the frame loop (see Engine.cpp for their order):
//   OnCreate   when the object is made or its scene is loaded (once, while the object is active)
//   OnStart    once, before the component's first frame, in creation order
//   Update     every frame while enabled and active
//   FixedUpdate every physics step (0.02 s)
//   OnPointerDown / OnPointerDrag / OnPointerUp  the primary pointer over the object's collider
//   OnTriggerEnter / OnTriggerExit  another collider entering or leaving a trigger
//   OnDestroy  at the end of the frame in which the object was destroyed
//   OnScreenResized  at once when the screen changes size (before the next frame is drawn,
//              tick or no tick), for what frames the scene: cameras, screen anchors
//
// Components are copied when a template is copied; derive through ComponentOf<T> so the copy
// is made by T's copy constructor, and keep references to scene things in Handle<> fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Handle.h"
#include "Operation.h"
#include "Routine.h"

namespace farm {

class Object;
class Collider;
class Engine;

// A small number per component type, handed out on first use: the engine keeps its live
// components in one list per type, so that finding all of a type visits only those.
int NextComponentTypeId();
template <class T>
int ComponentTypeId() {
    static const int id = NextComponentTypeId();
    return id;
}

// The engine's own types that the frame loop and the drawing visit every frame; tagged once at
// registration so the hot loops need not ask each component its type.
enum class EngineKind : uint8_t { Other, SpriteRenderer, SpriteMask, Animator, Skeleton, Camera, Canvas };

class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // The type's number (see ComponentTypeId); types made through ComponentOf have their own.
    virtual int typeId() const { return ComponentTypeId<Component>(); }
    // Whether this is the type numbered `id` or derived from it: each ComponentOf answers for its
    // own type and asks its base, up to Component.
    virtual bool IsOfType(int id) const { return id == ComponentTypeId<Component>(); }

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDestroy() {}
    virtual void OnScreenResized() {}

    // The operations scenes may bind on this type; none by default.
    virtual const OperationTable& Operations() const;
    // Bindings this component makes (a button's click, an animator's events), checked at scene build.
    virtual void CollectBindings(std::vector<Binding>&) const {}

    bool enabled = true;

    Object& object() const { return *_object; }
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    const std::shared_ptr<LifeToken>& lifeToken() const { return _token; }
    bool isCreated() const { return _created; }
    bool isStarted() const { return _started; }
    // Creation order across the app: start order, update order and the draw-order tiebreak.
    uint64_t serial() const { return _serial; }
    EngineKind kind() const { return _kind; }

private:
    friend class Object;
    friend class Engine;
    std::shared_ptr<LifeToken> _token;
    Object* _object = nullptr;
    bool _created = false;
    bool _started = false;
    uint64_t _serial = 0;
    size_t _typeSlot = 0;  // where the engine's list of this type holds it
    EngineKind _kind = EngineKind::Other;
};

// The number of a type that GetComponent and FindAll may ask for: Component or a type made
// through ComponentOf (a class deriving from a component without its own ComponentOf would
// pass for its base, so it is refused here).
template <class T>
int ComponentTypeIdOf() {
    if constexpr (!std::is_same_v<T, Component>)
        static_assert(std::is_same_v<typename T::ComponentType, T>,
                      "a component type derives through ComponentOf<itself, its base>");
    return ComponentTypeId<T>();
}

// Whether `c` is a T (or derived from one), asked of the type chain that ComponentOf builds:
// no run-time type information needed (the web build has none).
template <class T>
bool IsA(const Component& c) {
    return c.IsOfType(ComponentTypeIdOf<T>());
}

template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    // The type this class stands for in GetComponent and FindAll (see ComponentTypeIdOf).
    using ComponentType = Derived;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    int typeId() const override { return ComponentTypeId<Derived>(); }
    bool IsOfType(int id) const override { return id == ComponentTypeId<Derived>() || Base::IsOfType(id); }
};

}  // namespace farm

#include "Object.h"

namespace farm {
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
}  // namespace farm
