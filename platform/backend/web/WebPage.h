// WebPage: the page around the game. It turns the browser's back gesture into back-key
// presses, tells when the page is hidden, asks for fullscreen on the first tap, leaves the
// page when the game quits, and shows the page's own pictures (the "no WebGL" one) when
// the game cannot run. Its browser half is WebPage.js.
#pragma once

#include <functional>

struct EmscriptenVisibilityChangeEvent;

namespace farm {

class WebPage {
public:
    explicit WebPage(std::function<void(bool hidden)> onVisibility);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    bool hidden() const;
    // Back gestures since the last call.
    int TakeBackPresses();
    void Leave();
    // Takes the loading picture away and notes the time for the load measurements.
    void FirstFrameDrawn();
    // The number ?name=N in the page's address gives, or -1 (for the browser test's settings).
    static double QueryNumber(const char* name);
    // Whether the page's address says ?name=value.
    static bool QueryIs(const char* name, const char* value);
    // Adds a class to the page's body; index.html shows the matching picture.
    void ShowNotice(const char* kind);
    // Calls `wake` when the page asks for a look (a back gesture, a resize, a turn, focus).
    void ListenForWake(std::function<void()> wake);

private:
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static void OnWake(void* self);

    std::function<void(bool)> _onVisibility;
    std::function<void()> _wake;
};

}  // namespace farm
