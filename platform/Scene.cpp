/*
 * Owns a scene's objects in two lists, live ones and templates, and finds scenes by name in the
 * build list. Creation runs through Store, which picks the list. A subtree changes scene by
 * TakeSubtree on the old one, then Adopt on the new one.
 */
#include "Scene.h"

#include <algorithm>

#include "Component.h"
#include "Engine.h"

namespace farm {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    // Components go first, so that none outlives the objects its handles name.
    for (auto* list : {&_objects, &_templates})
        for (auto& o : *list) {
            for (auto& c : o->_components) {
                // Templates skip Unregister but still get OnDestroy.
                if (!o->_template) engine().Unregister(*c);
                c->OnDestroy();
            }
            o->_components.clear();
        }
}

Object& Scene::CreateObject(const char* name, Object* parent) {
    return CreateObject(std::string(name), parent);
}

Object& Scene::CreateTemplate(const char* name, Object* parent) {
    return CreateTemplate(std::string(name), parent);
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    return Store(std::make_unique<Object>(std::move(name), this), parent, false);
}

Object& Scene::CreateTemplate(std::string name, Object* parent) {
    return Store(std::make_unique<Object>(std::move(name), this), parent, true);
}

Object& Scene::Store(std::unique_ptr<Object> object, Object* parent, bool asTemplate) {
    Object& o = *object;
    // Must be settled before the push below, which picks the list by it; a child of a template
    // becomes a template even through CreateObject.
    o._template = asTemplate || (parent && parent->_template);
    (o._template ? _templates : _objects).push_back(std::move(object));
    if (parent) o.SetParent(parent, false);
    return o;
}

Object* Scene::FindObject(std::string_view name) const {
    for (const auto& o : _objects)
        if (o->name == name && o->activeInHierarchy() && !o->_destroyed) return o.get();
    return nullptr;
}

std::vector<std::unique_ptr<Object>> Scene::TakeSubtree(Object& root) {
    std::vector<std::unique_ptr<Object>> taken;
    auto inSubtree = [&root](const Object* o) {
        for (; o; o = o->_parent)
            if (o == &root) return true;
        return false;
    };
    // Moved objects stay alive in `taken`, so later parent walks through them still work; the
    // emptied slots go only after the loop.
    for (auto& o : _objects)
        if (inSubtree(o.get())) taken.push_back(std::move(o));
    std::erase(_objects, nullptr);
    return taken;
}

void Scene::Adopt(std::vector<std::unique_ptr<Object>> objects) {
    for (auto& o : objects) {
        o->_scene = this;
        _objects.push_back(std::move(o));
    }
}

void Scene::EraseDestroyed() {
    // Tests each object's own flag only, so an unflagged child of a flagged parent stays.
    std::erase_if(_objects, [](const std::unique_ptr<Object>& o) { return o->_destroyed; });
}

int SceneList::IndexOf(std::string_view name) const {
    // With duplicate names the lowest index wins.
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace farm
