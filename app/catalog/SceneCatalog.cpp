#include "SceneCatalog.h"

#include "CatchFamily.h"
#include "Mg2Family.h"
#include "Mg3Family.h"
#include "Mg5Family.h"
#include "Mg6Family.h"
#include "Mg7Family.h"
#include "Mg8Family.h"
#include "Mg9Family.h"
#include "RoastingFamily.h"
#include "ShapesFamily.h"
#include "ShellScenes.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    AddShellScenes(list);
    AddMg2Family(list);
    AddMg3Family(list);
    AddMg5Family(list);
    AddMg6Family(list);
    AddMg7Family(list);
    AddMg8Family(list);
    AddMg9Family(list);
    AddRoastingFamily(list);
    AddCatchFamily(list);
    AddShapesFamily(list);
    return list;
}

}  // namespace farm
