/*
 * Pairs each scene name with its builder and bot maker; call order sets the build index.
 */
#include "ShellScenes.h"

#include "MenuBot.h"
#include "MenuScene.h"
#include "TitleBot.h"
#include "TitleScene.h"

namespace farm {

void AddShellScenes(SceneList& list) {
    list.Add(kTitleScene, BuildTitle, MakeTitleBot);
    list.Add(kMenuScene, BuildMenu, MakeMenuBot);
}

}  // namespace farm
