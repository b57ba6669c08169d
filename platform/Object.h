// Object: a scene object with a name, a tag, an active flag, a transform and components.
//
// The transform is local position, rotation (a quaternion) and scale relative to the parent;
// world values compose the parents'. Children are kept in order and read by index, as the
// games do ("the first child of the first child"). Objects are owned by their scene;
// Handle<Object> is how anything else keeps hold of one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Handle.h"
#include "Mat4.h"
#include "Quat.h"
#include "Vec3.h"

namespace farm {

class Component;
class Scene;
template <class T>
bool IsA(const Component& c);
template <class T>
int ComponentTypeIdOf();

class Object {
public:
    Object(std::string name, Scene* scene);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;
    // The physics layer (0 to 31): a query with a layer mask (bit n for layer n) sees only these.
    int layer = 0;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Object* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Object* GetChild(int index) const;
    const std::vector<Object*>& children() const { return _children; }
    // Re-parents; with worldPositionStays the object keeps where it is on screen.
    void SetParent(Object* parent, bool worldPositionStays = true);
    // A descendant by slash-separated path of names ("Arm/Hand"); the object itself for "".
    Object* Find(std::string_view path);

    Mat4 localToWorld() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 lossyScale() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(ComponentTypeIdOf<T>()));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>(); t && (includeInactive || activeInHierarchy())) return t;
        for (Object* child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    Scene* scene() const { return _scene; }
    bool isTemplate() const { return _template; }
    bool isDestroyed() const { return _destroyed; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return _token; }

private:
    friend class Scene;
    friend class Engine;
    void Attach(std::unique_ptr<Component> component);
    // The first component of the type numbered `typeId` (or derived from it): GetComponent's
    // loop, once for every type.
    Component* FindComponent(int typeId) const;
    void ActivationChanged(bool nowActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (IsA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
        for (Object* child : _children) child->CollectInChildren(out, includeInactive);
    }

    std::shared_ptr<LifeToken> _token;
    Scene* _scene;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _destroyed = false;
    bool _template = false;
};

}  // namespace farm
