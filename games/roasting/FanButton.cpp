#include "FanButton.h"

#include "Engine.h"
#include "RoastingManager.h"
#include "RoastingNames.h"

namespace farm {

void FanButton::OnStart() {
    if (Object* glove = hint.get()) {
        hintCopy = &engine().Instantiate(*glove, object().position());
        hintCopy->SetActive(false);
    }
}

const OperationTable& FanButton::Operations() const {
    // A scene passes the flag as an int (the bindings carry no bools): non-zero shows the hint.
    static const OperationTable table = {{roasting::kFanHintOp,
                                          [](Component& c, const OperationArg& arg) {
                                              const int* show = std::get_if<int>(&arg);
                                              static_cast<FanButton&>(c).ShowHint(show && *show != 0);
                                          }},
                                         Op(roasting::kDestroyOp, &FanButton::Destroy)};
    return table;
}

void FanButton::OnPointerDown() {
    // Fanning takes many taps, and the glove shows them over and over: it keeps tapping while
    // the child taps along (the manager takes it away once the dish is served).
    fanningAlong = isShowingHint();
    if (pressFrame != engine().frameCount()) {
        pressFrame = engine().frameCount();
        pressesThatFrame = 0;
    }
    ++pressesThatFrame;
    if (RoastingManager* manager = RoastingManager::instance.get()) manager->FanTap();
}

void FanButton::ShowHint(bool show) {
    if (Object* copy = hintCopy.get()) copy->SetActive(show);
}

bool FanButton::isShowingHint() const {
    const Object* copy = hintCopy.get();
    return copy && copy->activeSelf();
}

void FanButton::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
