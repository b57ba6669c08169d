#include "SceneCatalog.h"

#include "CatchFamily.h"
#include "Mg2Family.h"
#include "Mg9Family.h"
#include "ShellScenes.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    AddShellScenes(list);
    AddMg2Family(list);
    AddMg9Family(list);
    AddCatchFamily(list);
    return list;
}

}  // namespace farm
