// The frame, in this order:
//
//   1. input: the platform's queued events become this frame's input state;
//   2. physics: zero or more fixed steps of 0.02 s, each: FixedUpdate hooks, the world step,
//      then trigger entered / left hooks;
//   3. pointer: press on the topmost UI element or collider under the primary pointer, drag to
//      the pressed object every frame while held (not in the frame of the press), release to
//      the pressed object wherever the pointer is;
//   4. start hooks for components not yet started, in creation order;
//   5. per-frame hooks (Update), in creation order;
//   6. routines whose wait has run out;
//   7. animators advance; their events call named operations;
//   8. end of frame: pending destructions, then a pending scene load;
//   9. render.
//
// Frame time is clamped to EngineConfig::maxDeltaTime.
#include "Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <stdexcept>

#include "Animator.h"
#include "Camera.h"
#include "Collider.h"
#include "Component.h"
#include "DrawListBuilder.h"
#include "PhysicsWorld.h"
#include "Renderer.h"
#include "SkeletonAnimation.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"

namespace farm {

namespace {
Engine* currentEngine = nullptr;

template <class Hook>
void ForEachComponentOf(Object& object, Hook hook) {
    std::vector<Handle<Component>> targets;
    for (const auto& c : object.components())
        if (c->enabled) targets.emplace_back(c.get());
    for (const auto& h : targets)
        if (Component* c = h.get()) hook(*c);
}
}  // namespace

Engine::Engine(SceneList scenes, EngineConfig config)
    : scenes_(std::move(scenes)),
      config_(config),
      random_(config.seed),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight),
      previous_(currentEngine) {
    currentEngine = this;
    physics_ = std::make_unique<PhysicsWorld>();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("", -1);
}

Engine::~Engine() {
    active_.reset();
    persistent_.reset();
    physics_.reset();
    currentEngine = previous_;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

// ---- scene flow -------------------------------------------------------------------------

void Engine::Start(int buildIndex) {
    routines_.Tick(time_, frame_);
    SwapScene(buildIndex);
    DestroyPending();
}

void Engine::LoadScene(std::string_view name, bool async) {
    const int index = scenes_.IndexOf(name);
    if (index < 0) {
        Log("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return;
    }
    LoadScene(index, async);
}

void Engine::LoadScene(int buildIndex, bool async) {
    if (buildIndex < 0 || buildIndex >= scenes_.size()) {
        Log("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
        return;
    }
    pendingLoad_ = buildIndex;
    pendingLoadDelay_ = async ? 1 : 0;
}

void Engine::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent_.get()) return;
    persistent_->Adopt(root->scene()->TakeSubtree(*root));
}

void Engine::SwapScene(int buildIndex) {
    for (const auto& o : active_->objects()) o->destroyed_ = true;
    for (const auto& o : active_->objects()) DestroyNow(*o);
    active_.reset();
    pressed_.clear();
    input_.ForgetPresses();

    const SceneEntry& entry = scenes_.at(buildIndex);
    const auto started = std::chrono::steady_clock::now();
    active_ = std::make_unique<Scene>(entry.name, buildIndex);
    building_ = active_.get();
    try {
        entry.build(*active_);
        ValidateBindings(*active_);
    } catch (...) {
        building_ = nullptr;
        throw;
    }
    building_ = nullptr;
    Record("scene", entry.name);
    // The roots are taken first: an object that survives loads leaves the list as it is created.
    std::vector<Handle<Object>> roots;
    for (const auto& o : active_->objects())
        if (!o->parent()) roots.emplace_back(o.get());
    for (const auto& root : roots)
        if (Object* o = root.get()) CreateComponents(*o);
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void Engine::ValidateBindings(const Scene& scene) const {
    std::vector<Binding> bindings;
    for (auto* list : {&scene.objects(), &scene.templates()})
        for (const auto& o : *list)
            for (const auto& c : o->components()) c->CollectBindings(bindings);
    for (const Binding& b : bindings) {
        const Object* target = b.target.get();
        if (!target)
            throw SceneBuildError("scene '" + scene.name() + "': a binding to '" + b.operation +
                                  "' has no target");
        if (!OffersOperation(*target, b.operation))
            throw SceneBuildError("scene '" + scene.name() + "': object '" + target->name +
                                  "' has no operation '" + b.operation + "'");
    }
}

// ---- objects -----------------------------------------------------------------------------

Object& Engine::CreateObject(std::string name, Object* parent) {
    Scene& scene = parent ? *parent->scene() : (building_ ? *building_ : *active_);
    return scene.CreateObject(std::move(name), parent);
}

Object& Engine::Instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? *parent->scene() : *active_;
    CloneMap map;
    // First the objects, so that every token inside the subtree is known before any component
    // is copied; then the components, whose handles remap through the map as they copy.
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::function<void(const Object&, Object*)> copyObjects = [&](const Object& src, Object* dstParent) {
        Object& dst = scene.CreateObject(src.name, nullptr);
        dst.tag = src.tag;
        dst.layer = src.layer;
        dst.localPosition = src.localPosition;
        dst.localRotation = src.localRotation;
        dst.localScale = src.localScale;
        dst.active_ = src.active_;
        if (dstParent) dst.SetParent(dstParent, false);
        map.Map(src.lifeToken().get(), dst.lifeToken());
        for (const auto& c : src.components()) map.Map(c->lifeToken().get(), std::make_shared<LifeToken>());
        pairs.push_back({&src, &dst});
        for (const Object* child : src.children()) copyObjects(*child, &dst);
    };
    copyObjects(original, nullptr);
    Object& root = *pairs.front().second;
    root.name = original.name + "(Clone)";
    for (auto& [src, dst] : pairs)
        for (const auto& c : src->components()) {
            std::unique_ptr<Component> copy = c->Clone();
            Component& ref = *copy;
            ref.object_ = dst;
            ref.token_->target = &ref;
            dst->components_.push_back(std::move(copy));
            Register(ref);
        }
    if (parent) root.SetParent(parent, false);
    if (!building_ && root.activeInHierarchy()) CreateComponents(root);
    return root;
}

Object& Engine::Instantiate(const Object& original, Vec3 position, const Quat& rotation) {
    Object& copy = Instantiate(original, nullptr);
    copy.localPosition = position;
    copy.localRotation = rotation;
    return copy;
}

void Engine::Destroy(Object& object) {
    if (object.destroyed_ || object.isTemplate()) return;
    pendingDestroy_.emplace_back(&object);
    // Still there until the end of the frame, but no longer coming to life: hooks of a doomed
    // object that were not yet called (the rest of a doomed copy's creation) are skipped.
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroyed_ = true;
        for (Object* child : o.children()) mark(*child);
    };
    mark(object);
}

void Engine::StopSceneRoutines() {
    for (Component* c : components_)
        if (c && c->object().scene() == active_.get()) routines_.StopAll(c->lifeToken().get());
}

void Engine::DestroyNow(Object& object) {
    for (Object* child : std::vector<Object*>(object.children())) DestroyNow(*child);
    object.destroyed_ = true;
    for (auto& c : object.components_) {
        routines_.StopAll(c->lifeToken().get());
        c->OnDestroy();
        Unregister(*c);
        c->token_->target = nullptr;
    }
    object.components_.clear();
    object.token_->target = nullptr;
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
}

size_t Engine::LiveObjectCount() const {
    return active_->objects().size() + persistent_->objects().size();
}

void Engine::Register(Component& component) {
    component.kind_ = dynamic_cast<SpriteRenderer*>(&component)      ? EngineKind::SpriteRenderer
                      : dynamic_cast<SpriteMask*>(&component)        ? EngineKind::SpriteMask
                      : dynamic_cast<Animator*>(&component)          ? EngineKind::Animator
                      : dynamic_cast<SkeletonAnimation*>(&component) ? EngineKind::Skeleton
                      : dynamic_cast<Camera*>(&component)            ? EngineKind::Camera
                      : dynamic_cast<UiCanvas*>(&component)          ? EngineKind::Canvas
                                                                     : EngineKind::Other;
    component.serial_ = components_.size();
    components_.push_back(&component);
    const size_t type = static_cast<size_t>(component.typeId());
    if (type >= byType_.size()) byType_.resize(type + 1);
    component.typeSlot_ = byType_[type].size();
    byType_[type].push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (component.serial_ < components_.size() && components_[component.serial_] == &component)
        components_[component.serial_] = nullptr;
    const size_t type = static_cast<size_t>(component.typeId());
    if (type < byType_.size() && component.typeSlot_ < byType_[type].size() &&
        byType_[type][component.typeSlot_] == &component)
        byType_[type][component.typeSlot_] = nullptr;
}

void Engine::CreateComponents(Object& root) {
    if (!root.activeInHierarchy()) return;
    std::vector<Handle<Component>> pending;
    std::function<void(Object&)> collect = [&](Object& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        for (const auto& c : o.components())
            if (!c->created_) pending.emplace_back(c.get());
        for (Object* child : o.children()) collect(*child);
    };
    collect(root);
    for (const auto& h : pending)
        if (Component* c = h.get(); c && !c->created_ && !c->object().isDestroyed()) {
            c->created_ = true;
            c->OnCreate();
        }
}

void Engine::DeactivateComponents(Object& root) {
    // Like a switched-off toy: routines of a deactivated object stop and do not come back.
    for (const auto& c : root.components()) routines_.StopAll(c->lifeToken().get());
    for (Object* child : root.children()) DeactivateComponents(*child);
}

// ---- the frame ----------------------------------------------------------------------------

void Engine::Frame(double dt) {
    deltaTime_ = std::clamp(dt, 0.0, config_.maxDeltaTime);
    time_ += deltaTime_;
    ++frame_;
    routines_.SetClock(time_, frame_);

    using Clock = std::chrono::steady_clock;
    Clock::time_point mark = Clock::now();
    auto timed = [&](FramePhase phase) {
        const Clock::time_point now = Clock::now();
        profile_.Add(phase, std::chrono::duration<double>(now - mark).count());
        mark = now;
    };
    input_.BeginFrame();
    timed(FramePhase::Input);
    RunPhysics();
    timed(FramePhase::Physics);
    RoutePointer();
    timed(FramePhase::Pointer);
    StartComponents();
    timed(FramePhase::Start);
    UpdateComponents();
    timed(FramePhase::Update);
    routines_.Tick(time_, frame_);
    timed(FramePhase::Routines);
    AdvanceAnimators();
    timed(FramePhase::Animators);
    EndFrame();
    timed(FramePhase::EndOfFrame);
    if (renderer_) renderer_->Draw(BuildDrawList());
    timed(FramePhase::Render);
    profile_.EndFrame();
}

void Engine::RunPhysics() {
    physicsTime_ += deltaTime_;
    while (physicsTime_ >= kFixedDeltaTime - 1e-9) {
        physicsTime_ -= kFixedDeltaTime;
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = components_[i];
                c && c->started_ && c->enabled && c->object().activeInHierarchy())
                c->FixedUpdate();
        physics_->Step(static_cast<float>(kFixedDeltaTime));
        physics_->DispatchTriggers([](Collider& self, Collider& other, bool entered) {
            ForEachComponentOf(self.object(), [&](Component& c) {
                if (!c.started_) return;
                entered ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
            });
        });
    }
}

// Every finger presses what it went down on and drags and releases only that. An object held
// by one finger is not pressed again by another: the drag stays with the finger that took it.
void Engine::RoutePointer() {
    std::set<int> pressedThisFrame;
    for (const PointerEdge& edge : input_.PointerEdges()) {
        input_.RouteFinger(edge.finger);
        if (edge.down) {
            Object* target = PointerTarget(edge.position);
            for (const auto& [finger, held] : pressed_)
                if (target && held.get() == target) target = nullptr;
            pressed_[edge.finger] = target;
            pressedThisFrame.insert(edge.finger);
            input_.NotePress(edge.finger, target != nullptr);
            if (target) ForEachComponentOf(*target, [](Component& c) { c.OnPointerDown(); });
        } else {
            auto it = pressed_.find(edge.finger);
            if (it == pressed_.end()) continue;
            const Handle<Object> released = it->second;
            pressed_.erase(it);
            if (Object* target = released.get())
                ForEachComponentOf(*target, [](Component& c) { c.OnPointerUp(); });
        }
    }
    for (const auto& [finger, held] : std::map<int, Handle<Object>>(pressed_)) {
        if (pressedThisFrame.count(finger)) continue;
        input_.RouteFinger(finger);
        if (Object* target = held.get()) ForEachComponentOf(*target, [](Component& c) { c.OnPointerDrag(); });
    }
    input_.RouteFinger(-1);
}

Object* Engine::PointerTarget(Vec2 screen) const {
    if (Object* ui = UiCanvas::Raycast(*this, screen)) return ui;
    const Vec2 world = ScreenToWorld(screen);
    Object* best = nullptr;
    DrawOrderKey bestKey{};
    for (Collider* c : physics_->OverlapPoint(world)) {
        const DrawOrderKey key = DrawListBuilder::OrderOf(c->object());
        if (!best || bestKey < key) best = &c->object(), bestKey = key;
    }
    return best;
}

void Engine::StartComponents() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->created_ || !c->enabled || !c->object().activeInHierarchy()) continue;
        c->started_ = true;
        c->OnStart();
    }
}

void Engine::UpdateComponents() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->enabled && c->object().activeInHierarchy())
            c->Update();
}

void Engine::AdvanceAnimators() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || (c->kind_ != EngineKind::Animator && c->kind_ != EngineKind::Skeleton)) continue;
        if (!c->created_ || !c->enabled || !c->object().activeInHierarchy()) continue;
        if (c->kind_ == EngineKind::Animator)
            static_cast<Animator*>(c)->Advance(static_cast<float>(deltaTime_));
        else
            static_cast<SkeletonAnimation*>(c)->Advance(static_cast<float>(deltaTime_));
    }
}

void Engine::EndFrame() {
    DestroyPending();
    if (pendingLoad_ >= 0) {
        if (pendingLoadDelay_ > 0) {
            --pendingLoadDelay_;
        } else {
            const int index = pendingLoad_;
            pendingLoad_ = -1;
            SwapScene(index);
            // What destroyed itself while the scene came to life (a second app manager) never
            // sees a frame.
            DestroyPending();
        }
    }
}

void Engine::DestroyPending() {
    // An OnDestroy hook may destroy more (a marker that goes with its owner): those are taken
    // down in the same pass, before anything is freed, or they would be freed still registered.
    bool any = false;
    while (!pendingDestroy_.empty()) {
        std::vector<Handle<Object>> doomed;
        doomed.swap(pendingDestroy_);
        any = true;
        for (const auto& h : doomed)
            if (Object* o = h.get()) DestroyNow(*o);
    }
    if (any) {
        active_->EraseDestroyed();
        persistent_->EraseDestroyed();
    }
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->serial_ = i;
    for (std::vector<Component*>& list : byType_) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->typeSlot_ = i;
    }
}

// ---- screen -------------------------------------------------------------------------------

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* cam : AllOfKind<Camera>(EngineKind::Camera))
        if (cam->enabled) {
            if (cam->object().tag == "MainCamera") return cam;
            if (!first) first = cam;
        }
    return first;
}

Vec2 Engine::ScreenToWorld(Vec2 screen) const {
    const Camera* cam = mainCamera();
    return cam ? cam->ScreenToWorld(screen) : screen;
}

Vec2 Engine::WorldToScreen(Vec2 world) const {
    const Camera* cam = mainCamera();
    return cam ? cam->WorldToScreen(world) : world;
}

DrawList Engine::BuildDrawList() const {
    return DrawListBuilder(*this).Build();
}

Vec2 Engine::SpriteSize(const std::string& sprite) const {
    return spriteSizes_ ? spriteSizes_(sprite) : Vec2{1, 1};
}

}  // namespace farm
