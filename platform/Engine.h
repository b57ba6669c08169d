// Engine: the frame loop, the scene flow and the services every component reaches.
//
// One engine runs at a time (Engine::Current()); the desktop, web and headless entry points
// each make one, feed it input and call DisplayFrame(elapsed) once per frame the display
// shows: the game itself advances in fixed ticks of 1/60 s whatever the display's rate. The
// order of a tick is written down at the top of Engine.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets.h"
#include "Component.h"
#include "DrawList.h"
#include "EventLog.h"
#include "FrameProfile.h"
#include "Input.h"
#include "Random.h"
#include "RestWatch.h"
#include "Routine.h"
#include "Scene.h"

namespace farm {

class AudioOutput;
class Camera;
class Collider;
class PhysicsWorld;
class Renderer;

struct EngineConfig {
    uint64_t seed = 1;
    int screenWidth = 1280, screenHeight = 720;
    double maxDeltaTime = 1.0 / 3;  // the longest single step Frame(dt) takes
    // A display frame runs at most this many ticks: a phone waking from sleep, or a display
    // slower than 15 frames a second, slows the games down rather than jumping them forward.
    int maxTicksPerDisplayFrame = 4;
};

// A small number per service type (see Engine::Provide), handed out on first use.
size_t NextServiceTypeId();
template <class T>
size_t ServiceTypeId() {
    static const size_t id = NextServiceTypeId();
    return id;
}

class Engine {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // The game's own step: every per-frame rule of the games runs once a tick.
    static constexpr double kTickSeconds = 1.0 / 60;
    // At rest (RestWatch) a display frame draws at most this many pictures a second: every
    // fourth tick's. The game still ticks at 60; only how often its picture is drawn drops. A
    // cow walking or a note falling at 15 pictures a second still reads as moving (a cartoon
    // draws 12), and a machine whose child walked away pays a quarter of the pixels.
    static constexpr double kRestFramesPerSecond = 15;

    explicit Engine(SceneList scenes, EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // Scene flow. Loads take effect at the end of the frame; an asynchronous one a frame later.
    void Start(int buildIndex = 0);
    void LoadScene(std::string_view name, bool async = false);
    void LoadScene(int buildIndex, bool async = false);
    Scene& activeScene() { return *_active; }
    const Scene& activeScene() const { return *_active; }
    // The objects that survive loads (the app manager and what it holds).
    const Scene* persistentScene() const { return _persistent.get(); }
    const SceneList& sceneList() const { return _scenes; }
    void DontDestroyOnLoad(Object& object);
    // The game time at which the active scene was loaded.
    double sceneLoadedAt() const { return _sceneLoadedAt; }
    // Wall time the last scene load took to build and bring its objects to life.
    double lastBuildSeconds() const { return _lastBuildSeconds; }
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // For platforms where quitting may not happen (a web page with nowhere to go back to):
    // whether a quit was asked for since the last call.
    bool TakeQuitRequest() { return std::exchange(_quitRequested, false); }

    // Objects.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Copies a template (or any object) under `parent`, keeping its local placement.
    Object& Instantiate(const Object& original, Object* parent);
    // Copies a template into the active scene at a world position.
    Object& Instantiate(const Object& original, Vec3 position, const Quat& rotation = {});
    // Takes effect at the end of the frame, with the object's whole subtree.
    void Destroy(Object& object);
    // A scene load has been asked for and not yet carried out.
    bool LoadPending() const { return _pendingLoad >= 0; }
    // Stops the timed routines of every component of the active scene (not of the objects that
    // survive loads): the scene is being left.
    void StopSceneRoutines();
    // The live components of type T (or derived from it), in creation order. Only the lists of
    // the types that are T are visited.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        const std::vector<Component*> found = FindAllThat(ComponentTypeIdOf<T>(), includeInactive);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(static_cast<T*>(c));
        return out;
    }
    // The live components of one of the engine's own kinds, cast to their type.
    template <class T>
    std::vector<T*> AllOfKind(EngineKind kind, bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : _components)
            if (c && c->kind() == kind && (includeInactive || c->object().activeInHierarchy()))
                out.push_back(static_cast<T*>(c));
        return out;
    }
    size_t LiveObjectCount() const;

    // One frame of the display, `elapsed` seconds after the last: runs the ticks the time holds
    // (none at all on a display faster than the ticks, at most maxTicksPerDisplayFrame), each
    // after `beforeTick` (the bots, who act as often as the game steps), then draws the state of
    // the last tick. Input pushed since the last tick reaches the first tick of the frame; in a
    // frame without a tick it waits, queued, for the next. Returns the number of ticks run.
    //
    // At rest the frame draws only when a picture is due (kRestFramesPerSecond), or at once for
    // input, a sound asked for, a new screen size or RequestPicture; the end of the rest (and so
    // a scene load) draws every frame again. A frame left undrawn loses nothing: the next one
    // drawn shows all that changed since the last.
    int DisplayFrame(double elapsed, const std::function<void()>& beforeTick = {});
    // Whether the last DisplayFrame drew (at rest most frames do not): what it presents, if it did.
    bool frameDrawn() const { return _frameDrawn; }
    // The next display frame draws, at rest too: the window's pixels were lost, its art is on
    // its way, a sound was asked for (seen with its picture).
    void RequestPicture() { _pictureWanted = true; }
    // Runs every tick `elapsed` holds, with no cap and without drawing: a display that slept
    // (a web page at rest, woken by a timer or a touch) catches up with the time it slept
    // through, so the game's clock keeps to the wall's. Returns the number of ticks run.
    int CatchUp(double elapsed);
    // The clock of DisplayFrame for callers that run the ticks themselves (the tour watches the
    // game between ticks): how many ticks this display frame runs.
    int TicksFor(double elapsed);
    // One tick of the game (input, physics, pointer, hooks, routines, animators, end of tick),
    // without drawing; `deltaTime` is clamped to maxDeltaTime.
    void Tick(double deltaTime = kTickSeconds);
    // Draws the state of the last tick (when a renderer is set).
    void Render();
    // A tick of `deltaTime` and its drawing: the tests' step (Frame(1.0 / 60) is one tick).
    void Frame(double deltaTime) {
        Tick(deltaTime);
        Render();
    }
    double time() const { return _time; }
    double deltaTime() const { return _deltaTime; }
    uint64_t frameCount() const { return _frame; }
    // The time of each phase of the frames so far (see FrameProfile.h).
    const FrameProfile& profile() const { return _profile; }
    void ResetProfile() { _profile.Reset(); }

    Input& input() { return _input; }
    // Whether the game has been left alone long enough for its idle loops to rest.
    const RestWatch& rest() const { return _rest; }
    Random& random() { return _random; }
    EventLog& events() { return _events; }
    PhysicsWorld& physics() { return *_physics; }
    RoutineScheduler& routines() { return _routines; }
    const RoutineScheduler& routines() const { return _routines; }
    // An observable event ("sfx bonk", "anim Rabbit Rabbit_Win") stamped with the frame's time.
    void Record(std::string_view kind, std::string text) { _events.Add(_time, kind, std::move(text)); }
    // The diagnostic log.
    void Log(std::string line) { Record("log", std::move(line)); }

    // Screen and drawing.
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);
    Camera* mainCamera() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // What a press at this screen point would press: the topmost UI element, else the
    // topmost collider; none when the press would fall on nothing.
    Object* PointerTarget(Vec2 screen) const;
    DrawList BuildDrawList() const;
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    // World size of a sprite's art (1 unit = 100 design pixels); 1x1 until art is known.
    Vec2 SpriteSize(const std::string& sprite) const;
    void SetSpriteSizes(std::function<Vec2(const std::string&)> lookup) { _spriteSizes = std::move(lookup); }

    AudioOutput* audio() const { return _audio; }
    void SetAudioOutput(AudioOutput* audio) { _audio = audio; }
    int NewAudioSourceId() { return _nextAudioSource++; }

    // Platform services the app provides (the advert service, the URL opener, ...), by type.
    template <class T>
    void Provide(T* service) {
        const size_t id = ServiceTypeId<T>();
        if (id >= _services.size()) _services.resize(id + 1, nullptr);
        _services[id] = service;
    }
    template <class T>
    T* Service() const {
        const size_t id = ServiceTypeId<T>();
        return id < _services.size() ? static_cast<T*>(_services[id]) : nullptr;
    }

    // Called by Object as components join and leave live scenes.
    void Register(Component& component);
    void Unregister(Component& component);
    void CreateComponents(Object& root);
    void DeactivateComponents(Object& root);
    bool IsBuilding() const { return _building != nullptr; }

private:
    bool PictureDue() const;
    bool BeatReached() const;  // at rest, the game time of the next picture has come
    void RunPhysics();
    void RoutePointer();
    void StartComponents();
    void UpdateComponents();
    void AdvanceAnimators();
    void EndFrame();
    void DestroyPending();
    void DestroyNow(Object& object);
    void SwapScene(int buildIndex);
    void ValidateBindings(const Scene& scene) const;

    RoutineScheduler _routines;  // first in, last out: routine frames outlive the objects they name
    SceneList _scenes;
    EngineConfig _config;
    EventLog _events;
    Random _random;
    Input _input;
    RestWatch _rest;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    Scene* _building = nullptr;
    // FindAll's search, once for every type: the live components of the type numbered
    // `typeId` or derived from it.
    std::vector<Component*> FindAllThat(int typeId, bool includeInactive) const;
    static Component* FirstLive(const std::vector<Component*>& list) {
        for (Component* c : list)
            if (c) return c;
        return nullptr;
    }

    std::vector<Component*> _components;           // live components in creation order; null once gone
    std::vector<std::vector<Component*>> _byType;  // the same, one list per type id
    std::vector<Handle<Object>> _pendingDestroy;
    int _pendingLoad = -1;
    int _pendingLoadDelay = 0;
    std::map<int, Handle<Object>> _pressed;  // by finger: what its press found
    double _time = 0, _deltaTime = 0, _physicsTime = 0;
    double _tickClock = 0;      // display time not yet played as ticks
    double _nextPictureAt = 0;  // at rest, the game time of the next picture drawn
    bool _pictureWanted = true;
    bool _frameDrawn = false;
    FrameProfile _profile;
    double _lastBuildSeconds = 0;
    double _sceneLoadedAt = 0;
    uint64_t _frame = 0;
    bool _quitRequested = false;
    int _screenWidth, _screenHeight;
    Renderer* _renderer = nullptr;
    AudioOutput* _audio = nullptr;
    int _nextAudioSource = 1;
    std::function<Vec2(const std::string&)> _spriteSizes;
    std::vector<void*> _services;  // by ServiceTypeId
    Engine* _previous;
};

// Shorthand for components: the running engine.
inline Engine& engine() {
    return Engine::Current();
}

}  // namespace farm
