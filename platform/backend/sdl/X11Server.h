// X11Server: what the X server itself says of a window, where SDL's own idea can run ahead of it
// or be wrong (SDL reports a fullscreen size at once, and keeps reporting it when no window
// manager is there to make it). X11's headers stay in the source: their macros clash with
// common names. Every function answers false for a window that is not on X11.
#pragma once

struct SDL_Window;

namespace farm {

// The size the server gives the window now.
bool X11WindowSize(SDL_Window* window, int& width, int& height);
// Whether a window manager runs on the window's screen (one that names its check window on the
// root, as every current one does), to make a window fullscreen when asked.
bool X11WindowManagerRuns(SDL_Window* window);

}  // namespace farm
