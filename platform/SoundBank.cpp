#include "SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "SoundSynth.h"
#include "TextWords.h"

namespace farm {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLoopsOnAThread = false;
#else
constexpr bool kLoopsOnAThread = true;
#endif

struct SoundBank::Loop {
    std::string recipe;
    std::optional<ClipMaker> maker;              // while it is made here, a piece at a time
    std::future<std::optional<ClipMaker>> made;  // while it is made on a thread (none: given up)
    std::shared_ptr<std::atomic<bool>> stop;     // tells that thread it was given up
    std::optional<std::vector<int16_t>> pcm;     // set once made (empty when broken)
    std::unique_ptr<MeasuredLoop> measured;      // or this, once measured, for LoopToPlay
};

struct SoundBank::GivenUp {
    std::future<std::optional<ClipMaker>> made;
    bool Over() const { return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

SoundBank::SoundBank(int sampleRate) : _sampleRate(sampleRate) {}

// A loop still being made on its thread is told to stop and waited for (its future's end joins
// the thread): a piece of kLoopWorkOnAThread at most.
SoundBank::~SoundBank() {
    for (auto& [name, loop] : _loops)
        if (loop->stop) loop->stop->store(true);
}

int SoundBank::LoadDirectory(const std::string& dir) {
    std::error_code error;
    int added = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir, error)) {
        const std::string extension = file.path().extension().string();
        if (!file.is_regular_file() || (extension != ".sfx" && extension != ".music")) continue;
        // Judged by its size before a byte is read: a huge file (a sparse one costs no disk) would
        // be read whole into memory at start-up.
        const auto bytes = file.file_size(error);
        if (error || bytes > kMaxRecipeBytes) {
            std::fprintf(stderr, "farm: sound recipe %s left out: %s\n", file.path().string().c_str(),
                         error ? error.message().c_str()
                               : (std::to_string(bytes) + " bytes, far more than any recipe").c_str());
            error.clear();
            continue;
        }
        std::string text;
        if (!ReadWholeFile(file.path().string(), text)) continue;
        if (extension == ".music")
            AddLoop(file.path().stem().string(), std::move(text));
        else
            AddRecipe(file.path().stem().string(), std::move(text));
        ++added;
    }
    return added;
}

void SoundBank::AddRecipe(const std::string& name, std::string recipe) {
    // Replacing a recipe drops its samples, so pointers that Pcm returned for this name are no
    // longer valid.
    _sounds[name] = Sound{std::move(recipe), std::nullopt};
}

const std::vector<int16_t>* SoundBank::Pcm(const std::string& name) {
    auto it = _sounds.find(name);
    if (it == _sounds.end()) {
        // Said once per name: a game that stays silent without a word is a fault nobody finds.
        if (_unknown.insert(name).second) std::fprintf(stderr, "farm: no sound %s\n", name.c_str());
        return nullptr;
    }
    Sound& sound = it->second;
    if (!sound.pcm) {
        std::string error;
        sound.pcm = Synthesize(sound.recipe, _sampleRate, &error);
        if (sound.pcm->empty())
            std::fprintf(stderr, "farm: sound %s cannot be made: %s\n", name.c_str(), error.c_str());
    }
    return sound.pcm->empty() ? nullptr : &*sound.pcm;
}

void SoundBank::AddLoop(const std::string& name, std::string recipe) {
    auto loop = std::make_unique<Loop>();
    loop->recipe = std::move(recipe);
    _loops[name] = std::move(loop);
}

std::vector<std::string> SoundBank::LoopNames() const {
    std::vector<std::string> names;
    for (const auto& [name, loop] : _loops) names.push_back(name);
    return names;
}

bool SoundBank::LoopMade(const std::string& name) const {
    auto it = _loops.find(name);
    return it == _loops.end() || it->second->pcm.has_value() || it->second->measured;
}

void SoundBank::SayLoopBroken(const std::string& name, Loop& loop, const std::string& why) {
    std::fprintf(stderr, "farm: music %s cannot be made: %s\n", name.c_str(), why.c_str());
    loop.pcm.emplace();
}

SoundBank::Loop* SoundBank::MakeLoop(const std::string& name, LoopMaking making) {
    ForgetGivenUpMakings();
    auto it = _loops.find(name);
    if (it == _loops.end()) {
        if (_unknown.insert(name).second) std::fprintf(stderr, "farm: no music %s\n", name.c_str());
        return nullptr;
    }
    Loop& loop = *it->second;
    if (!loop.pcm && !loop.measured) {
        std::optional<ClipMaker> finished;
        if (kLoopsOnAThread) {
            if (!loop.made.valid()) {
                loop.stop = std::make_shared<std::atomic<bool>>(false);
                loop.made = std::async(
                    std::launch::async, [recipe = loop.recipe, rate = _sampleRate, stop = loop.stop, making] {
                        std::optional<ClipMaker> maker(std::in_place, recipe, rate, making);
                        while (!maker->Make(kLoopWorkOnAThread)) {
                            // Given up, what was made so far is freed here and now.
                            if (stop->load(std::memory_order_relaxed)) return std::optional<ClipMaker>();
                        }
                        return maker;
                    });
            }
            if (loop.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
            finished = loop.made.get();
            loop.stop.reset();
            if (!finished) return nullptr;  // cannot be: only a making let go is given up
        } else {
            if (!loop.maker) loop.maker.emplace(loop.recipe, _sampleRate, making);
            if (!loop.maker->Make(kLoopWorkPerCall)) return nullptr;
            finished.emplace(std::move(*loop.maker));
            loop.maker.reset();
        }
        if (!finished->error().empty())
            SayLoopBroken(name, loop, finished->error());
        else if (finished->loopSeconds() <= 0)
            SayLoopBroken(name, loop, "it is no loop: its first line must be 'loop beats=N tempo=N'");
        else if (making == LoopMaking::Measured)
            loop.measured = finished->TakeMeasuredLoop();
        else
            loop.pcm = finished->TakeClip();
    }
    return &loop;
}

const std::vector<int16_t>* SoundBank::LoopPcm(const std::string& name) {
    Loop* loop = MakeLoop(name, LoopMaking::Whole);
    return loop && loop->pcm && !loop->pcm->empty() ? &*loop->pcm : nullptr;
}

const MeasuredLoop* SoundBank::LoopToPlay(const std::string& name) {
    Loop* loop = MakeLoop(name, LoopMaking::Measured);
    return loop ? loop->measured.get() : nullptr;
}

void SoundBank::ReleaseLoop(const std::string& name) {
    ForgetGivenUpMakings();
    auto it = _loops.find(name);
    if (it == _loops.end()) return;
    Loop& loop = *it->second;
    if (loop.pcm && !loop.pcm->empty()) loop.pcm.reset();
    loop.measured.reset();
    loop.maker.reset();
    if (loop.made.valid()) {
        // Not waited for here, which could hold up a frame: the thread stops at its next piece,
        // and its future is let go once it has.
        loop.stop->store(true);
        loop.stop.reset();
        _givenUp.push_back(std::make_unique<GivenUp>(GivenUp{std::move(loop.made)}));
    }
}

void SoundBank::ForgetGivenUpMakings() {
    std::erase_if(_givenUp, [](const std::unique_ptr<GivenUp>& making) { return making->Over(); });
}

size_t SoundBank::LoopsHeld() const {
    size_t held = 0;
    for (const auto& [name, loop] : _loops)
        held += (loop->pcm && !loop->pcm->empty()) || loop->measured || loop->maker || loop->made.valid();
    return held + std::count_if(_givenUp.begin(), _givenUp.end(),
                                [](const std::unique_ptr<GivenUp>& making) { return !making->Over(); });
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds) names.push_back(name);
    return names;
}

}  // namespace farm
