#include "Scene.h"

#include <algorithm>

#include "Component.h"
#include "Engine.h"

namespace farm {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Components go first, so that none outlives the objects its handles name.
    for (auto* list : {&objects_, &templates_})
        for (auto& o : *list) {
            for (auto& c : o->components_) {
                if (!o->template_) engine().Unregister(*c);
                c->OnDestroy();
            }
            o->components_.clear();
        }
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    return Store(std::make_unique<Object>(std::move(name), this), parent, false);
}

Object& Scene::CreateTemplate(std::string name, Object* parent) {
    return Store(std::make_unique<Object>(std::move(name), this), parent, true);
}

Object& Scene::Store(std::unique_ptr<Object> object, Object* parent, bool asTemplate) {
    Object& o = *object;
    o.template_ = asTemplate || (parent && parent->template_);
    (o.template_ ? templates_ : objects_).push_back(std::move(object));
    if (parent) o.SetParent(parent, false);
    return o;
}

Object* Scene::FindObject(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && o->activeInHierarchy() && !o->destroyed_) return o.get();
    return nullptr;
}

std::vector<std::unique_ptr<Object>> Scene::TakeSubtree(Object& root) {
    std::vector<std::unique_ptr<Object>> taken;
    auto inSubtree = [&root](const Object* o) {
        for (; o; o = o->parent_)
            if (o == &root) return true;
        return false;
    };
    for (auto& o : objects_)
        if (inSubtree(o.get())) taken.push_back(std::move(o));
    std::erase(objects_, nullptr);
    return taken;
}

void Scene::Adopt(std::vector<std::unique_ptr<Object>> objects) {
    for (auto& o : objects) {
        o->scene_ = this;
        objects_.push_back(std::move(o));
    }
}

void Scene::EraseDestroyed() {
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

int SceneList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace farm
