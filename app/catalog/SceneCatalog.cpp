#include "SceneCatalog.h"

#include "CatchFamily.h"
#include "HayFamily.h"
#include "MatchShapeFamily.h"
#include "Mg10Family.h"
#include "Mg2Family.h"
#include "Mg3Family.h"
#include "Mg6Family.h"
#include "Mg7Family.h"
#include "Mg8Family.h"
#include "ShellScenes.h"
#include "WhackFamily.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    AddShellScenes(list);
    AddMg2Family(list);
    AddMg3Family(list);
    AddHayFamily(list);
    AddMg6Family(list);
    AddMg7Family(list);
    AddMg8Family(list);
    AddWhackFamily(list);
    AddMg10Family(list);
    AddCatchFamily(list);
    AddMatchShapeFamily(list);
    return list;
}

}  // namespace farm
