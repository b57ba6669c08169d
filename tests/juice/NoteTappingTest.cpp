// The note stage through taps on the real scene: the scrolling, notes taken on the pad and
// taps that only log, one note on the pad at a time (and two, set there by hand), the column coming round
// again, the bot, and the back key as the only way out.
#include <algorithm>
#include <cmath>

#include "AppFixture.h"
#include "DrumPad.h"
#include "GloveSight.h"
#include "NoteScroller.h"
#include "NoteTappingBot.h"
#include "NoteTappingScene.h"
#include "TappableNote.h"

namespace farm {
namespace {

using testing::AppFixture;

class NoteTappingTest : public AppFixture {
protected:
    void SetUp() override { StartApp("MiniGame8-2"); }
    DrumPad& area() { return *engine().FindAll<DrumPad>().front(); }
    NoteScroller& column() { return *engine().FindAll<NoteScroller>().front(); }
    std::vector<TappableNote*> Notes() { return engine().FindAll<TappableNote>(); }
    Vec2 Pad() { return area().object().position().xy(); }
    // The lowest note (still shown) whose state matches.
    TappableNote* Lowest(bool clickable) {
        TappableNote* lowest = nullptr;
        for (TappableNote* n : Notes())
            if (n->isClickable == clickable && (!lowest || At(*n).y < At(*lowest).y)) lowest = n;
        return lowest;
    }
    TappableNote* Highest(bool clickable) {
        TappableNote* highest = nullptr;
        for (TappableNote* n : Notes())
            if (n->isClickable == clickable && (!highest || At(*n).y > At(*highest).y)) highest = n;
        return highest;
    }
    Vec2 At(const TappableNote& note) { return note.object().position().xy(); }
    int Clickable() {
        const std::vector<TappableNote*> notes = Notes();
        return static_cast<int>(
            std::count_if(notes.begin(), notes.end(), [](auto* n) { return n->isClickable; }));
    }
    size_t CountAll(std::string_view kind, size_t since) {
        return engine().events().Since(since, kind).size();
    }
    // A point of the pad away from the lane, where no note can be.
    Vec2 PadBeside() { return Pad() + Vec2{1.1f, -0.3f}; }
};

TEST_F(NoteTappingTest, TheColumnScrollsThreeUnitsPerBeatAndStandsStillWhenNotPlaying) {
    const float start = column().object().position().y;
    Run(2);
    EXPECT_NEAR(column().object().position().y, start - 2 * 3 * NoteTappingLayout::kBps, 1e-3);
    column().isPlaying = false;
    const float stopped = column().object().position().y;
    Run(2);
    EXPECT_FLOAT_EQ(column().object().position().y, stopped);
}

TEST_F(NoteTappingTest, ANoteTappedAboveThePadOnlyWritesItsLogLine) {
    TappableNote& note = *Lowest(false);
    ASSERT_GT(At(note).y, Pad().y + 2);
    const size_t mark = engine().events().Mark();
    TapWorld(At(note));
    EXPECT_EQ(Count("log", "Note", mark), 1u);
    EXPECT_TRUE(note.object().activeSelf());
    EXPECT_EQ(CountAll("sfx", mark), 0u);
    EXPECT_EQ(CountAll("anim", mark), 0u);
}

TEST_F(NoteTappingTest, ANoteTappedOnThePadIsTakenWithItsToneAndABurst) {
    ASSERT_TRUE(RunUntil([&] { return Clickable() == 1; }, 4));
    TappableNote& note = *Lowest(true);
    EXPECT_EQ(area().clickable.get(), &note.object());
    const size_t mark = engine().events().Mark();
    TapWorld(At(note));
    EXPECT_FALSE(note.object().activeSelf());
    EXPECT_EQ(Count("log", "Note", mark), 1u);
    EXPECT_EQ(Count("sfx", note.tone.name, mark), 1u);
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Cheer", mark), 1u);
    Run(0.1);
    EXPECT_EQ(area().clickable.get(), nullptr) << "a taken note has left the pad";
}

TEST_F(NoteTappingTest, ThePadTakesTheNoteOnItAndOnlySquashesWhenThereIsNone) {
    size_t mark = engine().events().Mark();
    TapWorld(PadBeside());
    EXPECT_EQ(Count("log", "Click", mark), 1u);
    EXPECT_EQ(Count("anim", "ClickArea Press", mark), 1u);
    EXPECT_EQ(Count("sfx", "mg8_pad", mark), 1u);
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), 0u);

    ASSERT_TRUE(RunUntil([&] { return area().clickable.get() != nullptr; }, 4));
    Object& note = *area().clickable;
    mark = engine().events().Mark();
    TapWorld(PadBeside());
    EXPECT_FALSE(note.activeSelf());
    EXPECT_EQ(Count("log", "Click", mark), 1u);
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), 1u);
    EXPECT_EQ(Count("sfx", note.GetComponent<TappableNote>()->tone.name, mark), 1u);
}

// The pad's trigger sees the notes at the physics steps, the column scrolls every frame: a note
// carried off the pad since (a long frame, or a frame without a physics step) is not taken.
TEST_F(NoteTappingTest, ANoteScrolledOffThePadSinceThePhysicsLastLookedIsNotTaken) {
    ASSERT_TRUE(RunUntil([&] { return area().clickable.get() != nullptr; }, 4));
    Object& note = *area().clickable;
    note.localPosition.y -= 5;  // where a slow frame would have carried it, before the next step
    const size_t mark = engine().events().Mark();
    _finger.Down(engine(), PadBeside());
    engine().Frame(0.005);  // too short for a physics step: the trigger still names the note
    _finger.Up(engine());
    Frame();
    EXPECT_TRUE(note.activeSelf()) << "not taken off the pad";
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), 0u);
    EXPECT_EQ(Count("anim", "ClickArea Press", mark), 1u) << "the pad still answers the tap";
}

// The notes come onto the pad one at a time; should two be on it at once (here the column is
// held still and a note set onto the pad by hand), the first one leaving makes the pad forget
// both, while the second can still be taken by a tap on itself.
TEST_F(NoteTappingTest, NotesComeOneAtATimeAndWhenTheFirstOfTwoLeavesThePadForgetsBoth) {
    for (double t = 0; t < 12; t += kFrame) {
        ASSERT_LE(Clickable(), 1) << "at " << engine().time() << " s";
        Frame();
    }
    ASSERT_TRUE(RunUntil([&] { return area().clickable.get() != nullptr; }, 3));
    column().isPlaying = false;
    TappableNote& first = *Lowest(true);
    TappableNote* next = nullptr;  // the note coming after it
    for (TappableNote* n : Notes())
        if (At(*n).y > At(first).y && (!next || At(*n).y < At(*next).y)) next = n;
    ASSERT_TRUE(next);
    TappableNote& second = *next;
    second.object().localPosition.y = first.object().localPosition.y - 0.5f;  // just come on
    Run(0.1);
    ASSERT_EQ(Clickable(), 2);
    ASSERT_EQ(area().clickable.get(), &second.object()) << "the one that came in last";
    first.object().localPosition.y += 3;  // off the pad
    Run(0.1);
    ASSERT_FALSE(first.isClickable);
    ASSERT_TRUE(second.isClickable) << "the second is still on the pad";
    EXPECT_EQ(area().clickable.get(), nullptr);

    const size_t mark = engine().events().Mark();
    TapWorld(PadBeside());
    EXPECT_TRUE(second.object().activeSelf()) << "the pad takes nothing";
    EXPECT_EQ(Count("log", "Click", mark), 1u);
    TapWorld(At(second));
    EXPECT_FALSE(second.object().activeSelf()) << "but the note itself can still be taken";
}

// A child who lets a note pass and then only ever taps the drum takes every note that follows:
// the note that leaves must not make the pad forget the next one.
TEST_F(NoteTappingTest, AfterAMissedNoteTheDrumAloneTakesEveryNoteThatFollows) {
    ASSERT_TRUE(RunUntil([&] { return area().clickable.get() != nullptr; }, 4));
    Object* missed = area().clickable.get();
    ASSERT_TRUE(RunUntil([&] { return !missed->GetComponent<TappableNote>()->isClickable; }, 4))
        << "the first note passes untapped";
    const size_t mark = engine().events().Mark();
    int taps = 0;
    for (double t = 0; t < 12; t += kFrame) {
        TappableNote* note = Lowest(true);
        if (note && note->object().activeSelf() && std::abs(At(*note).y - Pad().y) < 0.3f) {
            TapWorld(PadBeside());
            ++taps;
            EXPECT_FALSE(note->object().activeSelf()) << "tap " << taps << " on the drum took no note";
        }
        Frame();
    }
    EXPECT_GE(taps, 5);
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), static_cast<size_t>(taps));
    EXPECT_EQ(Count("anim", "ClickArea Press", mark), 0u) << "no tap fell on an empty pad";
}

// The stage has no end, but every fifth note taken, by the pad or on the note, is a little party:
// confetti for a moment and the rabbit's cheer.
TEST_F(NoteTappingTest, EveryFifthNoteTakenBringsConfettiAndACheer) {
    Object* confetti = area().confetti.get();
    ASSERT_TRUE(confetti);
    EXPECT_FALSE(confetti->activeSelf());
    const size_t mark = engine().events().Mark();
    for (int taken = 1; taken <= 10; ++taken) {
        ASSERT_TRUE(RunUntil(
            [&] {
                TappableNote* n = Lowest(true);
                return n && n->object().activeSelf() && std::abs(At(*n).y - Pad().y) < 0.3f;
            },
            4));
        TappableNote& note = *Lowest(true);
        TapWorld(taken % 2 ? At(note) : PadBeside());
        ASSERT_FALSE(note.object().activeSelf()) << "note " << taken;
        const bool party = taken % 5 == 0;
        EXPECT_EQ(confetti->activeSelf(), party) << "after note " << taken;
        EXPECT_EQ(Count("sfx", "mg8_cheer", mark), static_cast<size_t>(taken / 5)) << "after note " << taken;
        if (party) {
            Run(1);
            EXPECT_TRUE(confetti->activeSelf()) << "a moment of it";
            Run(2);
            EXPECT_FALSE(confetti->activeSelf()) << "and it stops";
        }
    }
    EXPECT_EQ(sceneName(), "MiniGame8-2") << "no end";
}

TEST_F(NoteTappingTest, TheColumnComesRoundAgainWithTakenNotesShownOnceMore) {
    ASSERT_TRUE(RunUntil([&] { return Clickable() == 1; }, 4));
    TappableNote& taken = *Lowest(true);
    TapWorld(At(taken));
    ASSERT_FALSE(taken.object().activeSelf());
    const float loop = NoteTappingLayout::kSpacing * NoteTappingLayout::kNotes;
    Run(loop / (3 * NoteTappingLayout::kBps));
    EXPECT_TRUE(taken.object().activeSelf()) << "back at the top of the column";
    EXPECT_GT(At(taken).y, Pad().y) << "and coming down to the pad again";
    EXPECT_EQ(Notes().size(), static_cast<size_t>(NoteTappingLayout::kNotes));
    ASSERT_TRUE(RunUntil([&] { return taken.isClickable; }, loop)) << "it reaches the pad again";
}

TEST_F(NoteTappingTest, TheBotTakesNotesOnThePadAndTheBackKeyLeaves) {
    std::unique_ptr<Bot> bot = MakeNoteTappingBot();
    const size_t mark = engine().events().Mark();
    for (double t = 0; t < 20; t += kFrame) {
        bot->Act(engine());
        Frame();
    }
    EXPECT_EQ(bot->Trouble(), "");
    const size_t taken = Count("anim", "ClickArea Hit", mark);
    EXPECT_GE(taken, 7u) << "a note every 2.7 s";
    EXPECT_EQ(Count("log", "Note", mark) + Count("log", "Click", mark), taken) << "every tap took a note";
    EXPECT_GE(Count("log", "Click", mark), 3u) << "some by the pad";
    EXPECT_EQ(sceneName(), "MiniGame8-2") << "the stage has no end of its own";
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 3));
}

// After 5 idle seconds a glove rides on a note that is on the pad, pressing it; a tap where it
// presses takes the note.
TEST_F(NoteTappingTest, AnIdleChildIsShownANoteOnThePadBeingTapped) {
    Run(4.5);
    EXPECT_FALSE(testing::GloveTip(engine()));
    ASSERT_TRUE(RunUntil([&] { return testing::GloveTip(engine()).has_value(); }, 4));
    TappableNote* note = Lowest(true);
    ASSERT_TRUE(note) << "a note is on the pad";
    const Vec2 before = *testing::GloveTip(engine());
    Frame();
    ASSERT_TRUE(testing::GloveTip(engine()));
    EXPECT_LT(testing::GloveTip(engine())->y, before.y) << "riding down with its note";
    const size_t mark = engine().events().Mark();
    TapWorld(*testing::GloveTip(engine()));
    EXPECT_FALSE(note->object().activeSelf()) << "taken";
    EXPECT_TRUE(engine().events().Contains("anim", "ClickArea Hit", mark));
}

}  // namespace
}  // namespace farm
