// FrameProfile: where a frame's time goes, phase by phase, as a physics engine's step reports
// its own. Engine::Frame times each of its phases (steady clock, two reads a phase) and adds
// them here; `--bench` prints the means per scene. Cheap enough to stay on in every build.
#pragma once

#include <array>
#include <cstdint>

namespace farm {

enum class FramePhase : uint8_t {
    Input,       // the frame's input events
    Physics,     // fixed steps, their FixedUpdates and trigger calls
    Pointer,     // press, drag and release calls
    Start,       // OnStart of the components new this frame
    Update,      // every Update
    Routines,    // the routines due
    Animators,   // animator and skeleton advance, their events
    EndOfFrame,  // destruction and a requested scene load
    Render,      // the draw list and the renderer
    Count
};

const char* PhaseName(FramePhase phase);

struct PhaseTime {
    double last = 0, total = 0, worst = 0;  // seconds
};

class FrameProfile {
public:
    static constexpr int kPhases = static_cast<int>(FramePhase::Count);

    void Add(FramePhase phase, double seconds);
    void EndFrame() { ++_frames; }
    void Reset() { *this = {}; }

    const PhaseTime& operator[](FramePhase phase) const { return _phases[static_cast<int>(phase)]; }
    uint64_t frames() const { return _frames; }
    // The mean of a phase over the frames counted, in seconds.
    double Mean(FramePhase phase) const;

private:
    std::array<PhaseTime, kPhases> _phases{};
    uint64_t _frames = 0;
};

}  // namespace farm
