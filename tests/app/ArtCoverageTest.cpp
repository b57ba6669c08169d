// Every picture a scene names is in the art, and every sound the tour plays has a recipe: a
// misspelt name would show a blank block or stay silent, and nothing else would notice. And the
// other way round: every recipe is heard somewhere, when the app is played (the tour), left
// alone (the rabbit dozes off, and wakes when touched) and banged on (the monkey's mistakes): a
// recipe nothing plays is a sound the app was meant to make and does not.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AnimationClip.h"
#include "Animator.h"
#include "AppSession.h"
#include "AssetsDirectory.h"
#include "Bot.h"
#include "Monkey.h"
#include "SkeletonAnimation.h"
#include "SoundBank.h"
#include "SpriteRenderer.h"
#include "TourRunner.h"
#include "UiImage.h"

namespace farm {
namespace {

void CollectClipSprites(const AnimationClip& clip, std::set<std::string>& out) {
    for (const SpriteCurve& curve : clip.sprites)
        for (const SpriteKey& key : curve.keys)
            if (!key.sprite.empty()) out.insert(key.sprite);
}

// The sprites named by the objects and templates of the scene now loaded, and by their clips.
std::set<std::string> SpritesNamed(const Scene& scene) {
    std::set<std::string> names;
    for (auto* list : {&scene.objects(), &scene.templates()})
        for (const auto& o : *list)
            for (const auto& c : o->components()) {
                if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get()); r && !r->sprite.empty())
                    names.insert(r->sprite.name);
                if (auto* i = dynamic_cast<const UiImage*>(c.get()); i && !i->sprite.empty())
                    names.insert(i->sprite.name);
                if (auto* m = dynamic_cast<const SpriteMask*>(c.get()); m && !m->sprite.empty())
                    names.insert(m->sprite.name);
                if (auto* a = dynamic_cast<const Animator*>(c.get()))
                    for (const auto& clip : a->Clips()) CollectClipSprites(*clip, names);
                if (auto* s = dynamic_cast<const SkeletonAnimation*>(c.get()))
                    for (const auto& clip : s->Clips()) CollectClipSprites(*clip, names);
            }
    return names;
}

TEST(ArtCoverageTest, EveryPictureEverySceneNamesIsInTheArt) {
    RunnerOptions options;
    AppSession session(options);
    ASSERT_FALSE(session.atlas().empty()) << "the art was not built";
    Engine& engine = session.engine();
    session.Start();
    for (int index = 0; index < engine.sceneList().size(); ++index) {
        engine.LoadScene(index);
        session.Frame();
        std::set<std::string> names = SpritesNamed(engine.activeScene());
        for (const std::string& name : SpritesNamed(*engine.persistentScene())) names.insert(name);
        for (const std::string& name : names)
            EXPECT_NE(session.atlas().Find(name), nullptr)
                << "scene " << engine.activeScene().name() << " names the missing picture '" << name << "'";
    }
}

// The app of the headless runner, with every sound it plays noted.
class HeardSounds {
public:
    HeardSounds() : _session(RunnerOptions{}) {
        _session.engine().events().SetPrinter([&](const LoggedEvent& e) {
            if (e.kind == "sfx") _heard.insert(e.text);
        });
    }
    AppSession& session() { return _session; }
    const std::set<std::string>& heard() const { return _heard; }

    // Each scene left alone long enough for its rabbit to doze off, then the sleeper touched.
    void LeaveEverySceneAlone(double seconds) {
        Engine& engine = _session.engine();
        for (int index = 0; index < engine.sceneList().size(); ++index) {
            engine.LoadScene(index);
            _session.RunFor(seconds);
            for (Object* sleeper : Sleepers(engine.activeScene())) {
                Finger finger;
                finger.Down(engine, sleeper->parent()->position().xy() + Vec2{0, 1.5f});  // the body's middle
                _session.Frame();
                finger.Up(engine);
                _session.RunFor(1);
            }
        }
    }

    // The stages without an end played by their own bots for longer than the tour visits them,
    // so that what a child hears after a while there (the cheer of every fifth good tap) counts.
    void PlayTheEndlessStages(double seconds) {
        Engine& engine = _session.engine();
        for (int index = 0; index < engine.sceneList().size(); ++index) {
            const SceneEntry& entry = engine.sceneList().at(index);
            if (entry.visitSeconds <= 0 || !entry.makeBot) continue;
            engine.LoadScene(index);
            _session.Frame();
            std::unique_ptr<Bot> bot = entry.makeBot();
            const double until = engine.time() + seconds;
            while (engine.time() < until) {
                bot->Act(engine);
                _session.Frame();
            }
        }
    }

    // Random play on every scene, as the monkey runner plays.
    void BangOnEveryScene(uint64_t seed, double seconds) {
        Engine& engine = _session.engine();
        Monkey monkey(seed, _session.frameSeconds());
        for (int index = 0; index < engine.sceneList().size(); ++index) {
            engine.LoadScene(index);
            const double until = engine.time() + seconds;
            while (engine.time() < until) engine.Frame(monkey.Act(engine));
        }
    }

private:
    static std::vector<Object*> Sleepers(Scene& scene) {
        std::vector<Object*> found;
        for (const auto& o : scene.objects())
            if (o->name == "Sleeper" && o->activeInHierarchy() && o->parent()) found.push_back(o.get());
        return found;
    }

    AppSession _session;
    std::set<std::string> _heard;
};

TEST(ArtCoverageTest, EveryRecipeIsHeardWhenTheAppIsPlayedLeftAloneAndBangedOn) {
    SoundBank bank(22050);
    ASSERT_GT(bank.LoadDirectory(AssetsDirectory() + "/sounds"), 0u);
    HeardSounds app;
    std::FILE* quiet = std::tmpfile();
    EXPECT_EQ(TourRunner(app.session(), quiet).Run(), 0);
    std::fclose(quiet);
    app.LeaveEverySceneAlone(30);
    app.PlayTheEndlessStages(60);
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) app.BangOnEveryScene(seed, 60);
    for (const std::string& name : bank.Names())
        EXPECT_TRUE(app.heard().count(name)) << "nothing plays the recipe '" << name << "'";
}

TEST(ArtCoverageTest, EverySoundTheTourPlaysHasARecipe) {
    SoundBank bank(22050);
    ASSERT_GT(bank.LoadDirectory(AssetsDirectory() + "/sounds"), 0u);
    RunnerOptions options;
    AppSession session(options);
    std::set<std::string> played;
    session.engine().events().SetPrinter([&](const LoggedEvent& e) {
        if (e.kind == "sfx") played.insert(e.text);
    });
    std::FILE* quiet = std::tmpfile();
    EXPECT_EQ(TourRunner(session, quiet).Run(), 0);
    std::fclose(quiet);
    EXPECT_FALSE(played.empty());
    for (const std::string& name : played)
        EXPECT_TRUE(bank.Has(name)) << "no recipe for the sound '" << name << "'";
}

}  // namespace
}  // namespace farm
