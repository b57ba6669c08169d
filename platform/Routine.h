// Routine: a timed routine, written as a C++20 coroutine owned by a component.
//
//     Routine WhackManager::Win() {
//         ...
//         co_await Wait(1.0);   // resumes in the first frame in which 1 s has run out
//         co_await NextFrame(); // resumes in the next frame
//     }
//
// A routine runs at once up to its first wait when started (Component::StartRoutine), then
// resumes in the routine phase of the frame loop. Stopping its owner's routines, or
// destroying the owner, abandons it: its frame is destroyed and it never resumes.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "CoroutineSupport.h"

namespace farm {

struct LifeToken;

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;
        uint64_t suspendedFrame = 0;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    Handle _handle = nullptr;
};

// Runs every routine of the app; owned by the engine, which feeds it the clock.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // The frame's clock, set when a frame begins: waits started during it count from here.
    void SetClock(double now, uint64_t frame) { _now = now, _frame = frame; }
    void Start(std::shared_ptr<LifeToken> owner, Routine routine);
    void StopAll(const LifeToken* owner);
    // Resumes every routine whose wait has run out by `now`, in the order they were started.
    void Tick(double now, uint64_t frame);
    size_t RunningCount() const;
    size_t CountOwnedBy(const LifeToken* owner) const;
    // Routines still held for an owner that is gone; always 0 after a frame.
    size_t OrphanCount() const;

    double Now() const { return _now; }
    uint64_t Frame() const { return _frame; }
    static RoutineScheduler& Active();

private:
    struct Entry {
        std::shared_ptr<LifeToken> owner;
        Routine::Handle handle;
        bool running = false;
        bool cancelled = false;
    };
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    double _now = 0;
    uint64_t _frame = 0;
    int _depth = 0;
    RoutineScheduler* _previous;
};

struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& s = RoutineScheduler::Active();
        h.promise().resumeAt = s.Now() + seconds;
        h.promise().suspendedFrame = s.Frame();
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& s = RoutineScheduler::Active();
        h.promise().resumeAt = s.Now();
        h.promise().suspendedFrame = s.Frame();
    }
    void await_resume() const noexcept {}
};

}  // namespace farm
