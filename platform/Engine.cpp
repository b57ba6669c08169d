// The game advances in ticks of 1/60 s. A display frame (DisplayFrame) runs as many ticks as
// the time since the last one holds, a few at most, then draws once (step 9). A tick, in this
// order:
//
//   1. input: the platform's queued events become this tick's input state, and the rest watch
//      hears whether any was held;
//   2. physics: zero or more fixed steps of 0.02 s, each: FixedUpdate hooks, the world step,
//      then trigger entered / left hooks;
//   3. pointer: press on the topmost UI element or collider under the primary pointer, drag to
//      the pressed object every frame while held (not in the frame of the press), release to
//      the pressed object wherever the pointer is;
//   4. start hooks for components not yet started, in creation order;
//   5. per-frame hooks (Update), in creation order;
//   6. routines whose wait has run out;
//   7. animators advance; their events call named operations;
//   8. end of tick: pending destructions, then a pending scene load;
//   9. render, once per display frame, the state of its last tick (at rest, only the frames
//      whose picture is due).
//
// A tick's time is clamped to EngineConfig::maxDeltaTime. The components' "every frame" is
// every tick.
#include "Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
// The engine that Current() returns. Each engine remembers the one before it in _previous and puts
// it back when destroyed, so nested engines must go in reverse order of creation.
Engine* currentEngine = nullptr;

template <class Hook>
void ForEachComponentOf(Object& object, Hook hook) {
    std::vector<Handle<Component>> targets;
    for (const auto& c : object.components())
        if (c->enabled) targets.emplace_back(c.get());
    for (const auto& h : targets)
        if (Component* c = h.get()) hook(*c);
}

// A scene bound to what it does not hold is a mistake in its builder, which the tests and the
// runner are told of; a build without exceptions (the web's) stops there with the message.
[[noreturn]] void FailSceneBuild(const std::string& what) {
#if defined(__cpp_exceptions)
    throw SceneBuildError(what);
#else
    std::fprintf(stderr, "farm: %s\n", what.c_str());
    std::abort();
#endif
}
}  // namespace

Engine::Engine(SceneList scenes, EngineConfig config)
    : _scenes(std::move(scenes)),
      _config(config),
      _random(config.seed),
      _screenWidth(config.screenWidth),
      _screenHeight(config.screenHeight),
      _previous(currentEngine) {
    currentEngine = this;
    _physics = std::make_unique<PhysicsWorld>();
    _persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    _active = std::make_unique<Scene>("", -1);
}

Engine::~Engine() {
    // The scenes go before the physics world, and currentEngine is put back last, so teardown code
    // that asks for Current() still gets this engine.
    _active.reset();
    _persistent.reset();
    _physics.reset();
    currentEngine = _previous;
}

std::vector<Component*> Engine::FindAllThat(int typeId, bool includeInactive) const {
    std::vector<Component*> out;
    int listsMatched = 0;
    for (const std::vector<Component*>& list : _byType) {
        Component* sample = FirstLive(list);
        if (!sample) continue;
        const bool mixed = sample->typeId() == ComponentTypeId<Component>();
        if (!mixed && !sample->IsOfType(typeId)) continue;
        listsMatched += mixed ? 2 : 1;
        for (Component* c : list)
            if (c && (!mixed || c->IsOfType(typeId)) && (includeInactive || c->object().activeInHierarchy()))
                out.push_back(c);
    }
    if (listsMatched > 1)
        std::sort(out.begin(), out.end(),
                  [](const Component* a, const Component* b) { return a->serial() < b->serial(); });
    return out;
}

size_t NextServiceTypeId() {
    static size_t next = 0;
    return next++;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

// ---- scene flow -------------------------------------------------------------------------

void Engine::Start(int buildIndex) {
    _routines.Tick(_time, _frame);
    SwapScene(buildIndex);
    // Whatever destroyed itself while being created goes before the first frame. The call also
    // closes the gaps in the component lists.
    DestroyPending();
}

void Engine::LoadScene(std::string_view name, bool async) {
    const int index = _scenes.IndexOf(name);
    if (index < 0) {
        Log("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return;
    }
    LoadScene(index, async);
}

void Engine::LoadScene(int buildIndex, bool async) {
    if (buildIndex < 0 || buildIndex >= _scenes.size()) {
        Log("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
        return;
    }
    // There is one slot, so the last valid request of a frame wins; a rejected one returns earlier
    // and leaves a pending load as it was.
    _pendingLoad = buildIndex;
    // With a delay of 1, this frame's EndFrame counts it down to 0 and the next frame's EndFrame
    // swaps the scene.
    _pendingLoadDelay = async ? 1 : 0;
}

void Engine::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    // Already moved: a second call for any object of the same tree does nothing.
    if (root->scene() == _persistent.get()) return;
    _persistent->Adopt(root->scene()->TakeSubtree(*root));
}

void Engine::SwapScene(int buildIndex) {
    for (const auto& o : _active->objects()) o->_destroyed = true;
    for (const auto& o : _active->objects()) DestroyNow(*o);
    _active.reset();
    _pressed.clear();
    _input.ForgetPresses();
    _rest.Wake();

    const SceneEntry& entry = _scenes.at(buildIndex);
    const auto started = std::chrono::steady_clock::now();
    _active = std::make_unique<Scene>(entry.name, buildIndex);
    {
        // Ends however the build does, by a scene that fails to build included.
        struct Building {
            Scene*& building;
            ~Building() { building = nullptr; }
        } building{_building = _active.get()};
        entry.build(*_active);
        ValidateBindings(*_active);
    }
    _sceneLoadedAt = _time;
    Record("scene", entry.name);
    // The roots are taken first: an object that survives loads leaves the list as it is created.
    std::vector<Handle<Object>> roots;
    for (const auto& o : _active->objects())
        if (!o->parent()) roots.emplace_back(o.get());
    for (const auto& root : roots)
        if (Object* o = root.get()) CreateComponents(*o);
    _lastBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void Engine::ValidateBindings(const Scene& scene) const {
    std::vector<Binding> bindings;
    for (auto* list : {&scene.objects(), &scene.templates()})
        for (const auto& o : *list)
            for (const auto& c : o->components()) c->CollectBindings(bindings);
    for (const Binding& b : bindings) {
        const Object* target = b.target.get();
        if (!target)
            FailSceneBuild("scene '" + scene.name() + "': a binding to '" + b.operation + "' has no target");
        if (!OffersOperation(*target, b.operation))
            FailSceneBuild("scene '" + scene.name() + "': object '" + target->name + "' has no operation '" +
                           b.operation + "'");
    }
}

// ---- objects -----------------------------------------------------------------------------

Object& Engine::CreateObject(std::string name, Object* parent) {
    // A parent's scene comes first, so a child made under a surviving object survives loads too.
    // Without a parent it is the scene being built, or else the active one.
    Scene& scene = parent ? *parent->scene() : (_building ? *_building : *_active);
    return scene.CreateObject(std::move(name), parent);
}

Object& Engine::Instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? *parent->scene() : *_active;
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
        // Set directly on the field; the copy has no components yet that would need to hear of it.
        dst._active = src._active;
        if (dstParent) dst.SetParent(dstParent, false);
        map.Map(src.lifeToken().get(), dst.lifeToken());
        for (const auto& c : src.components()) map.Map(c->lifeToken().get(), std::make_shared<LifeToken>());
        pairs.push_back({&src, &dst});
        for (const Object* child : src.children()) copyObjects(*child, &dst);
    };
    copyObjects(original, nullptr);
    // copyObjects adds a parent before its children, so the first pair is the root.
    Object& root = *pairs.front().second;
    root.name = original.name + "(Clone)";
    for (auto& [src, dst] : pairs)
        for (const auto& c : src->components()) {
            std::unique_ptr<Component> copy = c->Clone();
            Component& ref = *copy;
            ref._object = dst;
            ref._token->target = &ref;
            dst->_components.push_back(std::move(copy));
            Register(ref);
        }
    // The parent is attached after all components are in place, and its active state then counts
    // for the check below: a copy under an inactive parent gets no OnCreate here.
    if (parent) root.SetParent(parent, false);
    if (!_building && root.activeInHierarchy()) CreateComponents(root);
    return root;
}

Object& Engine::Instantiate(const Object& original, Vec3 position, const Quat& rotation) {
    // The copy's OnCreate hooks may already have run inside this call, with the original's
    // placement; OnStart comes later and sees the position set below. With no parent, local and
    // world position are the same.
    Object& copy = Instantiate(original, nullptr);
    copy.localPosition = position;
    copy.localRotation = rotation;
    return copy;
}

void Engine::Destroy(Object& object) {
    // A second request for the same object, or for a descendant of a doomed one, is ignored, and
    // so is one for a template.
    if (object._destroyed || object.isTemplate()) return;
    _pendingDestroy.emplace_back(&object);
    // Still there until the end of the frame, but no longer coming to life: hooks of a doomed
    // object that were not yet called (the rest of a doomed copy's creation) are skipped.
    std::function<void(Object&)> mark = [&](Object& o) {
        o._destroyed = true;
        for (Object* child : o.children()) mark(*child);
    };
    mark(object);
}

void Engine::StopSceneRoutines() {
    for (Component* c : _components)
        if (c && c->object().scene() == _active.get()) _routines.StopAll(c->lifeToken().get());
}

void Engine::DestroyNow(Object& object) {
    // Children go first, and from a copy of the list, because each child erases itself from its
    // parent's _children on the way out.
    for (Object* child : std::vector<Object*>(object.children())) DestroyNow(*child);
    object._destroyed = true;
    for (auto& c : object._components) {
        // The order matters: routines stop before the hook so they cannot resume on a dead
        // component, the hook runs while the component is still registered and its handles still
        // work, and it is unregistered before the list is cleared, or _components would keep a
        // dangling pointer.
        _routines.StopAll(c->lifeToken().get());
        c->OnDestroy();
        Unregister(*c);
        c->_token->target = nullptr;
    }
    object._components.clear();
    // Handles give null from here on, but the object's memory stays until its scene erases the
    // destroyed ones.
    object._token->target = nullptr;
    if (object._parent) std::erase(object._parent->_children, &object);
    object._parent = nullptr;
}

size_t Engine::LiveObjectCount() const {
    return _active->objects().size() + _persistent->objects().size();
}

void Engine::Register(Component& component) {
    component._kind = IsA<SpriteRenderer>(component)      ? EngineKind::SpriteRenderer
                      : IsA<SpriteMask>(component)        ? EngineKind::SpriteMask
                      : IsA<Animator>(component)          ? EngineKind::Animator
                      : IsA<SkeletonAnimation>(component) ? EngineKind::Skeleton
                      : IsA<Camera>(component)            ? EngineKind::Camera
                      : IsA<UiCanvas>(component)          ? EngineKind::Canvas
                                                          : EngineKind::Other;
    component._serial = _components.size();
    _components.push_back(&component);
    const size_t type = static_cast<size_t>(component.typeId());
    if (type >= _byType.size()) _byType.resize(type + 1);
    component._typeSlot = _byType[type].size();
    _byType[type].push_back(&component);
}

void Engine::Unregister(Component& component) {
    // The slot is set to null, not erased, because a loop over _components may be running and
    // erasing would shift the entries under its index. DestroyPending closes the gaps later.
    if (component._serial < _components.size() && _components[component._serial] == &component)
        _components[component._serial] = nullptr;
    const size_t type = static_cast<size_t>(component.typeId());
    if (type < _byType.size() && component._typeSlot < _byType[type].size() &&
        _byType[type][component._typeSlot] == &component)
        _byType[type][component._typeSlot] = nullptr;
}

void Engine::CreateComponents(Object& root) {
    if (!root.activeInHierarchy()) return;
    // Collected first, called afterwards: an OnCreate hook may add objects or destroy others, so
    // each handle, flag and owner is checked again before its call.
    std::vector<Handle<Component>> pending;
    std::function<void(Object&)> collect = [&](Object& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        for (const auto& c : o.components())
            if (!c->_created) pending.emplace_back(c.get());
        for (Object* child : o.children()) collect(*child);
    };
    collect(root);
    for (const auto& h : pending)
        if (Component* c = h.get(); c && !c->_created && !c->object().isDestroyed()) {
            // Set before the hook, so a nested CreateComponents call does not run it twice.
            c->_created = true;
            c->OnCreate();
        }
}

void Engine::DeactivateComponents(Object& root) {
    // Like a switched-off toy: routines of a deactivated object stop and do not come back.
    for (const auto& c : root.components()) _routines.StopAll(c->lifeToken().get());
    for (Object* child : root.children()) DeactivateComponents(*child);
}

// ---- the frame ----------------------------------------------------------------------------

int Engine::TicksFor(double elapsed) {
    // A tick may run this much before its time is all there: a display at the tick rate whose
    // frames come a little early or late (or only rounded so) still runs one tick a frame, not
    // none and then two. Over many frames the ticks keep exactly to the time.
    constexpr double kEarly = kTickSeconds / 4;
    const int most = std::max(_config.maxTicksPerDisplayFrame, 1);
    if (!(elapsed > 0)) elapsed = 0;  // a clock that went back, or no clock at all
    _tickClock += std::min(elapsed, (most + 1) * kTickSeconds);
    const int ticks = std::min(static_cast<int>((_tickClock + kEarly) / kTickSeconds), most);
    _tickClock -= ticks * kTickSeconds;
    // What the cap leaves out is dropped: the game slows instead of catching up later.
    if (_tickClock + kEarly >= kTickSeconds)
        _tickClock = std::fmod(_tickClock + kEarly, kTickSeconds) - kEarly;
    return ticks;
}

int Engine::DisplayFrame(double elapsed, const std::function<void()>& beforeTick) {
    const int ticks = TicksFor(elapsed);
    for (int i = 0; i < ticks; ++i) {
        if (beforeTick) beforeTick();
        Tick(kTickSeconds);
    }
    _frameDrawn = PictureDue();
    if (_frameDrawn)
        Render();
    else
        _profile.EndFrame();
    return ticks;
}

// At rest a picture is due on a steady beat of game time (Render moves it on), which keeps its
// place whatever the display's rate: a 30 Hz display, two ticks a frame, draws every other
// frame, 15 a second still; a 45 Hz one draws pictures 4 ticks apart on average. Anything else
// draws every frame, as ever.
bool Engine::PictureDue() const {
    return !_rest.atRest() || _pictureWanted || BeatReached();
}

bool Engine::BeatReached() const {
    return _time + kTickSeconds / 2 >= _nextPictureAt;
}

int Engine::CatchUp(double elapsed) {
    const double most = std::max(_config.maxTicksPerDisplayFrame, 1) * kTickSeconds;
    int ran = 0;
    while (elapsed > 0) {
        const double step = std::min(elapsed, most);
        for (int i = TicksFor(step); i > 0; --i, ++ran) Tick(kTickSeconds);
        elapsed -= step;
    }
    return ran;
}

void Engine::Render() {
    const auto started = std::chrono::steady_clock::now();
    constexpr double kBeat = 1 / kRestFramesPerSecond;
    const bool onBeat = _rest.atRest() && !_pictureWanted && BeatReached();
    _nextPictureAt = onBeat && _nextPictureAt + kBeat > _time ? _nextPictureAt + kBeat : _time + kBeat;
    _pictureWanted = false;
    if (_renderer) _renderer->Draw(BuildDrawList());
    _profile.Add(FramePhase::Render,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    _profile.EndFrame();
}

void Engine::Tick(double dt) {
    _deltaTime = std::clamp(dt, 0.0, _config.maxDeltaTime);
    _time += _deltaTime;
    ++_frame;
    _routines.SetClock(_time, _frame);

    using Clock = std::chrono::steady_clock;
    Clock::time_point mark = Clock::now();
    auto timed = [&](FramePhase phase) {
        const Clock::time_point now = Clock::now();
        _profile.Add(phase, std::chrono::duration<double>(now - mark).count());
        mark = now;
    };
    // Input is answered in the frame it reaches, at rest too.
    if (_input.Pending()) _pictureWanted = true;
    _input.BeginFrame();
    _rest.Step(_deltaTime, _input.AnyHeld());
    timed(FramePhase::Input);
    RunPhysics();
    timed(FramePhase::Physics);
    RoutePointer();
    timed(FramePhase::Pointer);
    StartComponents();
    timed(FramePhase::Start);
    UpdateComponents();
    timed(FramePhase::Update);
    _routines.Tick(_time, _frame);
    timed(FramePhase::Routines);
    AdvanceAnimators();
    timed(FramePhase::Animators);
    EndFrame();
    timed(FramePhase::EndOfFrame);
}

void Engine::RunPhysics() {
    _physicsTime += _deltaTime;
    // Whole steps are taken and the rest is carried over: a frame of 0.05 s runs two steps and
    // leaves 0.01, so the next 0.05 s runs three. The small tolerance keeps a rounding error from
    // putting off a step that is due.
    while (_physicsTime >= kFixedDeltaTime - 1e-9) {
        _physicsTime -= kFixedDeltaTime;
        // The count is taken up front, so components added by a hook wait for the next pass. Going
        // by index stays valid when the vector grows.
        const size_t count = _components.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = _components[i];
                c && c->_started && c->enabled && c->object().activeInHierarchy())
                c->FixedUpdate();
        _physics->Step(static_cast<float>(kFixedDeltaTime));
        _physics->DispatchTriggers([](Collider& self, Collider& other, bool entered) {
            ForEachComponentOf(self.object(), [&](Component& c) {
                // Trigger hooks, like FixedUpdate, wait until OnStart has been called.
                if (!c._started) return;
                entered ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
            });
        });
    }
}

// Every finger presses what it went down on and drags and releases only that. An object held
// by one finger is not pressed again by another: the drag stays with the finger that took it.
void Engine::RoutePointer() {
    std::set<int> pressedThisFrame;
    for (const PointerEdge& edge : _input.PointerEdges()) {
        _input.RouteFinger(edge.finger);
        if (edge.down) {
            Object* target = PointerTarget(edge.position);
            for (const auto& [finger, held] : _pressed)
                if (target && held.get() == target) target = nullptr;
            // Stored even when null: a finger that went down on nothing, or on an object already
            // held, presses nothing until it goes down again.
            _pressed[edge.finger] = target;
            pressedThisFrame.insert(edge.finger);
            _input.NotePress(edge.finger, target != nullptr);
            if (target) ForEachComponentOf(*target, [](Component& c) { c.OnPointerDown(); });
        } else {
            auto it = _pressed.find(edge.finger);
            if (it == _pressed.end()) continue;
            // The handle is copied because erasing the entry would destroy it, and the finger is
            // free again before the release hooks run.
            const Handle<Object> released = it->second;
            _pressed.erase(it);
            if (Object* target = released.get())
                ForEachComponentOf(*target, [](Component& c) { c.OnPointerUp(); });
        }
    }
    // Walks a copy, so a hook that leads to a change of _pressed cannot break the loop. An object
    // destroyed while held gives null and gets no drag.
    for (const auto& [finger, held] : std::map<int, Handle<Object>>(_pressed)) {
        if (pressedThisFrame.count(finger)) continue;
        _input.RouteFinger(finger);
        if (Object* target = held.get()) ForEachComponentOf(*target, [](Component& c) { c.OnPointerDrag(); });
    }
    _input.RouteFinger(-1);
}

Object* Engine::PointerTarget(Vec2 screen) const {
    // The UI wins over any collider, whatever its sorting layer, since canvases are drawn after
    // the world.
    if (Object* ui = UiCanvas::Raycast(*this, screen)) return ui;
    const Vec2 world = ScreenToWorld(screen);
    Object* best = nullptr;
    DrawOrderKey bestKey{};
    for (Collider* c : _physics->OverlapPoint(world)) {
        const DrawOrderKey key = DrawListBuilder::OrderOf(c->object());
        // The greatest key is the one drawn last, so it is on top: layer 1, order 0 beats layer 0,
        // order 9. On equal keys the collider found first stays.
        if (!best || bestKey < key) best = &c->object(), bestKey = key;
    }
    return best;
}

void Engine::StartComponents() {
    // Components made by an OnStart hook lie beyond this count and start in the next frame.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // OnCreate must have run before OnStart. A component skipped for being disabled or
        // inactive is looked at again each frame until it can start.
        if (!c || c->_started || !c->_created || !c->enabled || !c->object().activeInHierarchy()) continue;
        c->_started = true;
        c->OnStart();
    }
}

void Engine::UpdateComponents() {
    const size_t count = _components.size();
    // A component started in this frame's start phase already gets its first Update here.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _components[i]; c && c->_started && c->enabled && c->object().activeInHierarchy())
            c->Update();
}

void Engine::AdvanceAnimators() {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (!c || (c->_kind != EngineKind::Animator && c->_kind != EngineKind::Skeleton)) continue;
        // Unlike Update, this asks for _created and not _started.
        if (!c->_created || !c->enabled || !c->object().activeInHierarchy()) continue;
        if (c->_kind == EngineKind::Animator)
            static_cast<Animator*>(c)->Advance(static_cast<float>(_deltaTime));
        else
            static_cast<SkeletonAnimation*>(c)->Advance(static_cast<float>(_deltaTime));
    }
}

void Engine::EndFrame() {
    DestroyPending();
    if (_pendingLoad >= 0) {
        if (_pendingLoadDelay > 0) {
            --_pendingLoadDelay;
        } else {
            const int index = _pendingLoad;
            // Cleared before the swap, so a LoadScene call made by a hook of the new scene is kept
            // for a later frame and not overwritten.
            _pendingLoad = -1;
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
    while (!_pendingDestroy.empty()) {
        std::vector<Handle<Object>> doomed;
        // The queue is emptied into a local list because OnDestroy hooks may append to it during
        // the walk; the outer loop repeats until no more are added.
        doomed.swap(_pendingDestroy);
        any = true;
        for (const auto& h : doomed)
            if (Object* o = h.get()) DestroyNow(*o);
    }
    if (any) {
        _active->EraseDestroyed();
        _persistent->EraseDestroyed();
    }
    // Done even when nothing was pending, because SwapScene leaves null slots as well. Serials
    // then match the indexes again: if the middle one of serials 0, 1, 2 is gone, 2 becomes 1. The
    // relative order, which FindAll and the drawing order rely on, is unchanged.
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_serial = i;
    for (std::vector<Component*>& list : _byType) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->_typeSlot = i;
    }
}

// ---- screen -------------------------------------------------------------------------------

void Engine::SetScreenSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    _pictureWanted = true;
    // The frame drawn next already frames the new shape, whether or not a tick comes first.
    std::vector<Handle<Component>> live;
    for (Component* c : _components)
        if (c && c->_created && c->object().activeInHierarchy()) live.emplace_back(c);
    for (const auto& h : live)
        if (Component* c = h.get()) c->OnScreenResized();
}

Camera* Engine::mainCamera() const {
    // An enabled camera tagged MainCamera wins; otherwise it is the first enabled one in creation
    // order, or null if there is none. Cameras on inactive objects are not considered.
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
    // With no camera the point comes back unchanged, so pixels then stand for world units.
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
    return _spriteSizes ? _spriteSizes(sprite) : Vec2{1, 1};
}

}  // namespace farm
