/*
 * Keeps a scene object's place in the tree, its transform and its components. World values are
 * worked out by walking up the parents on each call, with nothing cached, so moving a parent shows
 * in its descendants at once. Changes of activity and newly attached components are passed on to
 * the engine, except for templates and while the engine reports that it is building.
 */
#include "Object.h"

#include <algorithm>

#include "Component.h"
#include "Engine.h"
#include "Scene.h"

namespace farm {

Object::Object(std::string _name, Scene* scene)
    : name(std::move(_name)), _token(std::make_shared<LifeToken>()), _scene(scene) {
    _token->target = this;
}

Object::~Object() {
    // Handles share the token and can outlive the object; with its target cleared they read as
    // none instead of dangling.
    _token->target = nullptr;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_active) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == _active) return;
    const bool wasActive = activeInHierarchy();
    _active = active;
    // Under an inactive parent the flag changes but the object stays inactive either way, so
    // nothing is passed on.
    if (wasActive != activeInHierarchy()) ActivationChanged(!wasActive);
}

void Object::ActivationChanged(bool nowActive) {
    if (isTemplate() || engine().IsBuilding()) return;
    if (nowActive)
        engine().CreateComponents(*this);
    else
        engine().DeactivateComponents(*this);
}

Object* Object::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = _parent ? _parent->lossyScale() : Vec3{1, 1, 1};
        // Divides the parent's scale back out: a world scale of 6 under a parent scaled 2 gives 3.
        // An axis on which the parent is 0 gets 0, since there is no quotient.
        localScale = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                      ps.z ? worldScale.z / ps.z : 0};
    }
}

Object* Object::Find(std::string_view path) {
    Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Object* next = nullptr;
        // The first child with the name is taken and not reconsidered: if two are called Arm and
        // just the second has a Hand, "Arm/Hand" gives null.
        for (Object* child : at->_children)
            if (child->name == part) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

Mat4 Object::localToWorld() const {
    const Mat4 local = Mat4::TRS(localPosition, localRotation, localScale);
    return _parent ? _parent->localToWorld() * local : local;
}

Vec3 Object::position() const {
    return _parent ? _parent->localToWorld().TransformPoint(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 world) {
    if (!_parent) {
        localPosition = world;
        return;
    }
    // Inverse of the parent's TRS: un-translate, un-rotate, un-scale.
    const Vec3 rel = _parent->rotation().Inverse().Rotate(world - _parent->position());
    const Vec3 s = _parent->lossyScale();
    localPosition = {s.x ? rel.x / s.x : 0, s.y ? rel.y / s.y : 0, s.z ? rel.z / s.z : 0};
}

Quat Object::rotation() const {
    return _parent ? _parent->rotation() * localRotation : localRotation;
}

void Object::SetRotation(const Quat& world) {
    localRotation = _parent ? _parent->rotation().Inverse() * world : world;
}

Vec3 Object::lossyScale() const {
    return _parent ? _parent->lossyScale().Scaled(localScale) : localScale;
}

Component* Object::FindComponent(int typeId) const {
    for (const auto& c : _components)
        if (c->IsOfType(typeId)) return c.get();
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._object = this;
    // Stored as a Component pointer, because Handle::get casts the untyped target back to
    // Component before it goes down to T.
    c._token->target = &c;
    _components.push_back(std::move(component));
    if (isTemplate()) return;
    Engine& e = engine();
    e.Register(c);
    if (!e.IsBuilding() && activeInHierarchy()) e.CreateComponents(*this);
}

}  // namespace farm
