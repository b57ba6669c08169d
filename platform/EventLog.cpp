#include "EventLog.h"

#include "DecimalText.h"

namespace farm {

void EventLog::Add(double time, std::string_view kind, std::string text) {
    LoggedEvent e{time, std::string(kind), std::move(text), _next++};
    if (_printer) _printer(e);
    _recent.push_back(std::move(e));
    while (_recent.size() > _capacity) _recent.pop_front();
}

// Serials run without gaps, so the first event at or after a mark is found by arithmetic: a
// reader that looks every frame reads only what is new.
std::deque<LoggedEvent>::const_iterator EventLog::From(size_t mark) const {
    if (_recent.empty() || mark <= _recent.front().serial) return _recent.begin();
    const size_t skip = mark - _recent.front().serial;
    return skip >= _recent.size() ? _recent.end() : _recent.begin() + static_cast<std::ptrdiff_t>(skip);
}

std::vector<LoggedEvent> EventLog::Since(size_t mark, std::string_view kind) const {
    std::vector<LoggedEvent> out;
    for (auto it = From(mark); it != _recent.end(); ++it)
        if (kind.empty() || it->kind == kind) out.push_back(*it);
    return out;
}

size_t EventLog::Count(std::string_view kind, std::string_view text, size_t since) const {
    size_t n = 0;
    for (auto it = From(since); it != _recent.end(); ++it)
        if (it->kind == kind && it->text == text) ++n;
    return n;
}

std::string EventLog::Format(const LoggedEvent& e) {
    return "[t=" + FormatFixed(e.time, 3) + "] " + e.kind + " " + e.text;
}

}  // namespace farm
