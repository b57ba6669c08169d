#include "SceneCatalog.h"

#include "CatchFamily.h"
#include "CowsFamily.h"
#include "GaugesFamily.h"
#include "HarvestFamily.h"
#include "JuiceFamily.h"
#include "Mg5Family.h"
#include "Mg9Family.h"
#include "MillFamily.h"
#include "PickingFamily.h"
#include "RoastingFamily.h"
#include "ShapesFamily.h"
#include "ShellScenes.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    AddShellScenes(list);
    AddHarvestFamily(list);
    AddPickingFamily(list);
    AddGaugesFamily(list);
    AddMg5Family(list);
    AddMillFamily(list);
    AddCowsFamily(list);
    AddJuiceFamily(list);
    AddMg9Family(list);
    AddRoastingFamily(list);
    AddCatchFamily(list);
    AddShapesFamily(list);
    return list;
}

}  // namespace farm
