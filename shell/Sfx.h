// Sound effects for games, in one line and without the app manager dance.
//
// What it is for: every game plays short effects (a chime, a bonk, the win tune) through the
// app manager's one sound-effect source. The app manager is absent in some tests and tools
// (a scene opened on a bare engine), so each call used to start with
// `if (GameManager* gm = GameManager::instance.get())`; that check lives here, once.
//
// How a game uses it:
//     AudioClip bonk{"bonk"};   // a field on the component, set by the scene builder
//     PlaySfx(bonk);            // plays if there is an app manager, does nothing otherwise
//     StopSfx();                // cuts whatever effect is playing (running water, scrubbing)
// It sits with the app manager, below the mascot and the kit, so that the mascot's reactions
// use it too; games include it as they include the kit.
#pragma once

#include "Assets.h"

namespace farm {

void PlaySfx(const AudioClip& clip);
void StopSfx();

}  // namespace farm
