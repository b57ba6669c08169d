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
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineScheduler::RoutineScheduler() : previous_(activeScheduler) { activeScheduler = this; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    activeScheduler = previous_;
}

RoutineScheduler& RoutineScheduler::Active() {
    assert(activeScheduler && "no engine is running");
    return *activeScheduler;
}

void RoutineScheduler::Start(std::shared_ptr<LifeToken> owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(owner), h}));
    Resume(*entries_.back());
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.cancelled || e.handle.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
}

void RoutineScheduler::StopAll(const LifeToken* owner) {
    for (auto& e : entries_) {
        if (!e->handle || e->owner.get() != owner) continue;
        // A routine cannot destroy its own frame while it runs: it ends when it next suspends.
        if (e->running)
            e->cancelled = true;
        else
            Finish(*e);
    }
}

void RoutineScheduler::Tick(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    const size_t count = entries_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.running) continue;
        if (!e.owner->target) {
            Finish(e);
            continue;
        }
        const auto& p = e.handle.promise();
        if (frame > p.suspendedFrame && now + kTimeTolerance >= p.resumeAt) Resume(e);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->handle != nullptr; });
}

size_t RoutineScheduler::CountOwnedBy(const LifeToken* owner) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [owner](const auto& e) { return e->handle && e->owner.get() == owner; });
}

}  // namespace farm

namespace farm {

size_t RoutineScheduler::OrphanCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return e->handle && !e->owner->target; });
}

}  // namespace farm
