// Scene: the objects of one loaded scene, in creation order, and its templates.
//
// Templates are stored objects that take no part in the frame: the games copy them into the
// scene (Engine::Instantiate) and read their fields. Scene builders make both.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Bot.h"
#include "Object.h"

namespace farm {

class Engine;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    Object& CreateTemplate(std::string name, Object* parent = nullptr);
    // The same for a name spelled out: the call hands over a pointer, not a std::string to free.
    Object& CreateObject(const char* name, Object* parent = nullptr);
    Object& CreateTemplate(const char* name, Object* parent = nullptr);

    const std::vector<std::unique_ptr<Object>>& objects() const { return _objects; }
    const std::vector<std::unique_ptr<Object>>& templates() const { return _templates; }
    // The first active object of that name, in creation order.
    Object* FindObject(std::string_view name) const;

private:
    friend class Engine;
    friend class Object;
    Object& Store(std::unique_ptr<Object> object, Object* parent, bool asTemplate);
    std::vector<std::unique_ptr<Object>> TakeSubtree(Object& root);
    void Adopt(std::vector<std::unique_ptr<Object>> objects);
    void EraseDestroyed();

    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<std::unique_ptr<Object>> _templates;
};

using SceneBuilder = std::function<void(Scene&)>;

// A scene's own promises, checked after every frame by the monkey: "" while they hold,
// otherwise what broke.
using InvariantCheck = std::string (*)(const Engine&);

struct SceneEntry {
    std::string name;
    SceneBuilder build;
    BotFactory makeBot = nullptr;  // the scene's scripted player, for --autoplay and --tour
    InvariantCheck checkInvariants = nullptr;
    // A stage without a win (a gauge, a free play): above zero, the tour lets its bot play this
    // long, leaves by the back key and counts the visit as a success.
    double visitSeconds = 0;
    // A game of quick reactions: what shows it going on, as an event's kind and the start of its
    // text ("sfx catch", "log Nice"). A player who only copies the hint is asked to bring it
    // about, not to win.
    std::string progressSign;
    // The loop the app's music plays while this scene is on (a recipe name); empty: none.
    std::string music;
};

// The build list: a scene's build index is its position here.
//
// A build without the runner (FARM_WITHOUT_PLAYERS: the web's) has nothing that plays the bots
// or checks the invariants; its list keeps neither, and so the linker leaves them out.
class SceneList {
public:
    void Add(std::string name, SceneBuilder build, BotFactory makeBot = nullptr,
             InvariantCheck check = nullptr) {
        _entries.push_back({std::move(name), std::move(build), Kept(makeBot), Kept(check), 0, {}, {}});
    }
    // A stage that is visited, not won: see SceneEntry::visitSeconds.
    void AddVisit(std::string name, SceneBuilder build, BotFactory makeBot, double visitSeconds,
                  InvariantCheck check = nullptr) {
        _entries.push_back({std::move(name), std::move(build), Kept(makeBot), Kept(check), visitSeconds, {}, {}});
    }
    // Marks a scene added before as a game of quick reactions (SceneEntry::progressSign).
    void SetProgressSign(std::string_view name, std::string sign) {
        for (SceneEntry& e : _entries)
            if (e.name == name) e.progressSign = std::move(sign);
    }
    // The music of every scene added from `firstIndex` on (SceneEntry::music).
    void SetMusicFrom(int firstIndex, const std::string& loop) {
        for (size_t i = static_cast<size_t>(std::max(firstIndex, 0)); i < _entries.size(); ++i)
            _entries[i].music = loop;
    }
    int IndexOf(std::string_view name) const;
    int size() const { return static_cast<int>(_entries.size()); }
    const SceneEntry& at(int index) const { return _entries.at(index); }

private:
    template <typename F>
    static F Kept([[maybe_unused]] F player) {
#ifdef FARM_WITHOUT_PLAYERS
        return nullptr;
#else
        return player;
#endif
    }

    std::vector<SceneEntry> _entries;
};

// Thrown by a scene build that is inconsistent (an operation bound that nobody offers).
struct SceneBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace farm
