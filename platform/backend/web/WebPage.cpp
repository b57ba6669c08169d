/*
 * Passes calls on to the page's farm_page_ functions and brings two kinds of event back:
 * visibility changes through OnVisibility and wake calls through OnWake. Both get the object as a
 * plain pointer and call the function stored in it.
 */
#include "WebPage.h"

#include <emscripten/html5.h>

#include <utility>

extern "C" {
void farm_page_start();
int farm_page_take_back_presses();
void farm_page_leave();
void farm_page_first_frame();
void farm_page_show_notice(const char* kind);
double farm_page_query_number(const char* name);
int farm_page_query_is(const char* name, const char* value);
void farm_page_on_wake(void (*callback)(void*), void* self);
}

namespace farm {

WebPage::WebPage(std::function<void(bool hidden)> onVisibility) : _onVisibility(std::move(onVisibility)) {
    farm_page_start();
    emscripten_set_visibilitychange_callback(this, false, OnVisibility);
}

WebPage::~WebPage() {
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
}

bool WebPage::hidden() const {
    EmscriptenVisibilityChangeEvent status;
    // If the browser cannot tell, the page counts as visible.
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
}

int WebPage::TakeBackPresses() {
    return farm_page_take_back_presses();
}

void WebPage::Leave() {
    farm_page_leave();
}

void WebPage::FirstFrameDrawn() {
    farm_page_first_frame();
}

double WebPage::QueryNumber(const char* name) {
    return farm_page_query_number(name);
}

bool WebPage::QueryIs(const char* name, const char* value) {
    return farm_page_query_is(name, value) != 0;
}

void WebPage::ShowNotice(const char* kind) {
    farm_page_show_notice(kind);
}

void WebPage::ListenForWake(std::function<void()> wake) {
    // The page is given OnWake once; a later call just swaps the stored function, which OnWake
    // looks up each time it runs.
    const bool first = !_wake;
    _wake = std::move(wake);
    if (first) farm_page_on_wake(OnWake, this);
}

void WebPage::OnWake(void* self) {
    if (auto& wake = static_cast<WebPage*>(self)->_wake) wake();
}

int WebPage::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    // Called without a check, so the constructor needs a function that is not empty.
    static_cast<WebPage*>(self)->_onVisibility(e->hidden);
    return false;
}

}  // namespace farm
