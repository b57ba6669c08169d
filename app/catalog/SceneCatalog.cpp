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

namespace {
// The music: one soft loop for the title and the menu, one for the games out in the fields and
// one for those indoors (the mill and the oven, the juice bar, the grill, the shapes on the table).
constexpr const char* kTitleMusic = "title";
constexpr const char* kFieldMusic = "meadow";
constexpr const char* kIndoorMusic = "kitchen";

void AddFamily(SceneList& list, void (*add)(SceneList&), const char* music) {
    const int first = list.size();
    add(list);
    list.SetMusicFrom(first, music);
}
}  // namespace

SceneList MakeSceneCatalog() {
    SceneList list;
    AddFamily(list, AddShellScenes, kTitleMusic);
    AddFamily(list, AddHarvestFamily, kFieldMusic);
    AddFamily(list, AddPickingFamily, kFieldMusic);
    AddFamily(list, AddGaugesFamily, kFieldMusic);
    AddFamily(list, AddHayFamily, kFieldMusic);
    AddFamily(list, AddMillFamily, kIndoorMusic);
    AddFamily(list, AddCowsFamily, kFieldMusic);
    AddFamily(list, AddJuiceFamily, kIndoorMusic);
    AddFamily(list, AddWhackFamily, kFieldMusic);
    AddFamily(list, AddRoastingFamily, kIndoorMusic);
    AddFamily(list, AddCatchFamily, kFieldMusic);
    AddFamily(list, AddShapesFamily, kIndoorMusic);
    return list;
}

}  // namespace farm
