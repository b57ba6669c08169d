/*
 * Keeps suspended coroutines and resumes them from one pass per frame. Start takes the handle out
 * of a Routine and runs it at once; at each wait the awaiter writes a wake time and a frame number
 * into the promise, and Tick compares both with the clock it is given. Finish frees a coroutine's
 * frame but leaves its entry in the list with a null handle. Compact removes such entries only
 * once no routine is on the call stack.
 */
#include "Routine.h"

#include <algorithm>
#include <cassert>

#include "Handle.h"

namespace farm {

namespace {
RoutineScheduler* activeScheduler = nullptr;
// Frame times are sums of 1/fps; a wait that ends "exactly" on a frame must not slip a frame.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Schedulers nest like a stack: the destructor puts the previous one back, so they must be
// destroyed in the reverse order of their construction.
RoutineScheduler::RoutineScheduler() : _previous(activeScheduler) {
    activeScheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : _entries)
        if (e->handle) e->handle.destroy();
    activeScheduler = _previous;
}

RoutineScheduler& RoutineScheduler::Active() {
    assert(activeScheduler && "no engine is running");
    return *activeScheduler;
}

void RoutineScheduler::Start(std::shared_ptr<LifeToken> owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    // Entries are held by pointer, so the Entry& inside Resume stays valid when the routine starts
    // others and the vector grows.
    _entries.push_back(std::make_unique<Entry>(Entry{std::move(owner), h}));
    Resume(*_entries.back());
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    ++_depth;
    e.handle.resume();
    --_depth;
    e.running = false;
    // final_suspend keeps a completed coroutine's frame alive, so done() may be asked here and the
    // frame must be destroyed by hand.
    if (e.cancelled || e.handle.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
}

void RoutineScheduler::StopAll(const LifeToken* owner) {
    for (auto& e : _entries) {
        if (!e->handle || e->owner.get() != owner) continue;
        // A routine cannot destroy its own frame while it runs: it ends when it next suspends.
        if (e->running)
            e->cancelled = true;
        else
            Finish(*e);
    }
}

void RoutineScheduler::Tick(double now, uint64_t frame) {
    _now = now;
    _frame = frame;
    const size_t count = _entries.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (!e.handle || e.running) continue;
        if (!e.owner->target) {
            Finish(e);
            continue;
        }
        const auto& p = e.handle.promise();
        // NextFrame sets resumeAt to the current time, so the time test alone would pass at once.
        // Suspended in frame 10, a routine is held back by the frame test until frame 11; Wait(0)
        // behaves the same.
        if (frame > p.suspendedFrame && now + kTimeTolerance >= p.resumeAt) Resume(e);
    }
    // A Tick called from inside a routine leaves the list alone, because the outer pass is still
    // walking it by index.
    if (_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const auto& e) { return e->handle != nullptr; });
}

size_t RoutineScheduler::CountOwnedBy(const LifeToken* owner) const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [owner](const auto& e) { return e->handle && e->owner.get() == owner; });
}

}  // namespace farm

namespace farm {

size_t RoutineScheduler::OrphanCount() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const auto& e) { return e->handle && !e->owner->target; });
}

}  // namespace farm
