#include "ClickKipas.h"

#include "Engine.h"
#include "MG10Manager.h"
#include "RoastingNames.h"

namespace farm {

void ClickKipas::OnStart() {
    if (Object* hint = _hint.get()) {
        _currHint = &engine().Instantiate(*hint, object().position());
        _currHint->SetActive(false);
    }
}

const OperationTable& ClickKipas::Operations() const {
    // A scene passes the flag as an int (the bindings carry no bools): non-zero shows the hint.
    static const OperationTable table = {{roasting::kFanHintOp,
                                          [](Component& c, const OperationArg& arg) {
                                              const int* show = std::get_if<int>(&arg);
                                              static_cast<ClickKipas&>(c).GiveHintKipas(show && *show != 0);
                                          }},
                                         Op(roasting::kDestroyOp, &ClickKipas::Destroy)};
    return table;
}

void ClickKipas::OnPointerDown() {
    // Fanning takes many taps, and the glove shows them over and over: it keeps tapping while
    // the child taps along (the manager takes it away once the dish is served).
    fanningAlong = isShowingHint();
    if (MG10Manager* manager = MG10Manager::instance.get()) manager->CheckTask();
}

void ClickKipas::GiveHintKipas(bool show) {
    if (Object* hint = _currHint.get()) hint->SetActive(show);
}

bool ClickKipas::isShowingHint() const {
    const Object* hint = _currHint.get();
    return hint && hint->activeSelf();
}

void ClickKipas::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
