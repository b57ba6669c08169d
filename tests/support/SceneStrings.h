// SceneStrings: every name a built scene shows the outside world, gathered from its objects and
// templates: object names, tags, animator states, skeleton animations, the operations clips call
// and the operations components offer. A family's names test holds a table of the strings the
// game promises and checks each is here, so that a rename which changes one fails:
//
//     SceneStrings seen = CollectSceneStrings(engine().activeScene());
//     for (const auto& [kind, name] : kPinned) EXPECT_TRUE(seen.Has(kind, name)) << name;
#pragma once

#include <set>
#include <string>

#include "Animator.h"
#include "Component.h"
#include "Scene.h"
#include "SkeletonAnimation.h"

namespace farm::testing {

enum class NameKind { Object, Tag, State, Skeleton, ClipEvent, Operation };

struct SceneStrings {
    std::set<std::string> objects, tags, states, skeletons, clipEvents, operations;

    const std::set<std::string>& Of(NameKind kind) const {
        switch (kind) {
            case NameKind::Object: return objects;
            case NameKind::Tag: return tags;
            case NameKind::State: return states;
            case NameKind::Skeleton: return skeletons;
            case NameKind::ClipEvent: return clipEvents;
            case NameKind::Operation: break;
        }
        return operations;
    }
    bool Has(NameKind kind, const std::string& name) const { return Of(kind).count(name) > 0; }
};

struct PinnedName {
    NameKind kind;
    const char* name;
};

inline const char* KindName(NameKind kind) {
    switch (kind) {
        case NameKind::Object: return "object";
        case NameKind::Tag: return "tag";
        case NameKind::State: return "animator state";
        case NameKind::Skeleton: return "skeleton animation";
        case NameKind::ClipEvent: return "clip event";
        case NameKind::Operation: break;
    }
    return "operation";
}

namespace detail {
inline void CollectClipEvents(const AnimationClip& clip, SceneStrings& out) {
    for (const ClipEvent& event : clip.events) out.clipEvents.insert(event.operation);
}

inline void CollectObject(const Object& object, SceneStrings& out) {
    out.objects.insert(object.name);
    if (!object.tag.empty()) out.tags.insert(object.tag);
    for (const auto& component : object.components()) {
        for (const Operation& op : component->Operations()) out.operations.insert(op.name);
        if (const auto* anim = dynamic_cast<const Animator*>(component.get())) {
            for (const std::string& state : anim->StateNames()) out.states.insert(state);
            for (const auto& clip : anim->Clips()) CollectClipEvents(*clip, out);
        }
        if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(component.get())) {
            for (const std::string& name : skeleton->AnimationNames()) out.skeletons.insert(name);
            for (const auto& clip : skeleton->Clips()) CollectClipEvents(*clip, out);
        }
    }
}
}  // namespace detail

inline SceneStrings CollectSceneStrings(const Scene& scene) {
    SceneStrings out;
    for (const auto& object : scene.objects()) detail::CollectObject(*object, out);
    for (const auto& object : scene.templates()) detail::CollectObject(*object, out);
    return out;
}

// Every pinned name the scene lacks, one per line ("" when all are there).
template <class Table>
std::string MissingNames(const SceneStrings& seen, const Table& pinned) {
    std::string missing;
    for (const PinnedName& p : pinned)
        if (!seen.Has(p.kind, p.name)) missing += std::string(KindName(p.kind)) + " \"" + p.name + "\"\n";
    return missing;
}

}  // namespace farm::testing
