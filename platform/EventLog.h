// EventLog: every observable thing the app does, as one stream of (time, kind, text):
// scene loads, sounds, animator states, advert steps and the diagnostic log. The headless
// runner prints it with --trace; tests read it to see what a player would have seen or heard.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

struct LoggedEvent {
    double time = 0;
    std::string kind;  // "scene", "sfx", "log", "anim", "ad", ...
    std::string text;
    size_t serial = 0;  // position in the whole stream, so tests can mark and look ahead
};

class EventLog {
public:
    void Add(double time, std::string_view kind, std::string text);
    void SetPrinter(std::function<void(const LoggedEvent&)> printer) { _printer = std::move(printer); }
    // How many recent events are kept for reading; older ones are let go.
    void SetCapacity(size_t events) { _capacity = events; }

    // The most recent events are kept (bounded, so an afternoon-long run does not grow).
    const std::deque<LoggedEvent>& Recent() const { return _recent; }
    size_t Mark() const { return _next; }
    std::vector<LoggedEvent> Since(size_t mark, std::string_view kind = {}) const;
    size_t Count(std::string_view kind, std::string_view text, size_t since = 0) const;
    bool Contains(std::string_view kind, std::string_view text, size_t since = 0) const {
        return Count(kind, text, since) > 0;
    }
    static std::string Format(const LoggedEvent& e);

private:
    std::deque<LoggedEvent>::const_iterator From(size_t mark) const;

    size_t _capacity = 20000;
    std::deque<LoggedEvent> _recent;
    size_t _next = 0;
    std::function<void(const LoggedEvent&)> _printer;
};

}  // namespace farm
