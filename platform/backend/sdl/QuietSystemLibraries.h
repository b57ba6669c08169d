// QuietSystemLibraries: the system libraries SDL loads print their own complaints on stderr
// before the game can say what they mean: ALSA eight lines when there is no sound card, the
// Wayland client a line when there is no XDG_RUNTIME_DIR to look for a display in. Each of
// these is answered by the game's own one line ("playing silently", "no display"), so their
// messages are turned off. Each library is reached through dlopen, by its soname, the same
// instance SDL loads; a library that is not installed is simply left alone.
#pragma once

namespace farm {

// Before SDL's audio starts: alsa-lib's error messages go nowhere.
void QuietAlsa();
// Around SDL's video start: while `quiet`, the Wayland client's log goes nowhere; after, each
// of its messages is one line of ours.
void QuietWayland(bool quiet);

}  // namespace farm
