#include "Object.h"

#include <algorithm>

#include "Component.h"
#include "Engine.h"
#include "Scene.h"

namespace farm {

Object::Object(std::string name_, Scene* scene) : name(std::move(name_)), token_(std::make_shared<LifeToken>()), scene_(scene) {
    token_->target = this;
}

Object::~Object() { token_->target = nullptr; }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    const bool wasActive = activeInHierarchy();
    active_ = active;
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
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0};
    }
}

Object* Object::Find(std::string_view path) {
    Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Object* next = nullptr;
        for (Object* child : at->children_)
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
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Object::position() const { return parent_ ? parent_->localToWorld().TransformPoint(localPosition) : localPosition; }

void Object::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Inverse of the parent's TRS: un-translate, un-rotate, un-scale.
    const Vec3 rel = parent_->rotation().Inverse().Rotate(world - parent_->position());
    const Vec3 s = parent_->lossyScale();
    localPosition = {s.x ? rel.x / s.x : 0, s.y ? rel.y / s.y : 0, s.z ? rel.z / s.z : 0};
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Object::SetRotation(const Quat& world) {
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 Object::lossyScale() const {
    return parent_ ? parent_->lossyScale().Scaled(localScale) : localScale;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.token_->target = &c;
    components_.push_back(std::move(component));
    if (isTemplate()) return;
    Engine& e = engine();
    e.Register(c);
    if (!e.IsBuilding() && activeInHierarchy()) e.CreateComponents(*this);
}

}  // namespace farm
