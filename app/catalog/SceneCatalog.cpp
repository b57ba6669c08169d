#include "SceneCatalog.h"

#include "CatchFamily.h"
#include "CowsFamily.h"
#include "GaugesFamily.h"
#include "HarvestFamily.h"
#include "HayFamily.h"
#include "JuiceFamily.h"
#include "MillFamily.h"
#include "PickingFamily.h"
#include "RoastingFamily.h"
#include "ShapesFamily.h"
#include "ShellScenes.h"
#include "WhackFamily.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    AddShellScenes(list);
    AddHarvestFamily(list);
    AddPickingFamily(list);
    AddGaugesFamily(list);
    AddHayFamily(list);
    AddMillFamily(list);
    AddCowsFamily(list);
    AddJuiceFamily(list);
    AddWhackFamily(list);
    AddRoastingFamily(list);
    AddCatchFamily(list);
    AddShapesFamily(list);
    return list;
}

}  // namespace farm
