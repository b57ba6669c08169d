#include "EventLog.h"

#include <cstdio>

namespace farm {

void EventLog::Add(double time, std::string_view kind, std::string text) {
    LoggedEvent e{time, std::string(kind), std::move(text), next_++};
    if (printer_) printer_(e);
    recent_.push_back(std::move(e));
    while (recent_.size() > capacity_) recent_.pop_front();
}

std::vector<LoggedEvent> EventLog::Since(size_t mark, std::string_view kind) const {
    std::vector<LoggedEvent> out;
    for (const LoggedEvent& e : recent_)
        if (e.serial >= mark && (kind.empty() || e.kind == kind)) out.push_back(e);
    return out;
}

size_t EventLog::Count(std::string_view kind, std::string_view text, size_t since) const {
    size_t n = 0;
    for (const LoggedEvent& e : recent_)
        if (e.serial >= since && e.kind == kind && e.text == text) ++n;
    return n;
}

std::string EventLog::Format(const LoggedEvent& e) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[t=%.3f] ", e.time);
    return stamp + e.kind + " " + e.text;
}

}  // namespace farm
