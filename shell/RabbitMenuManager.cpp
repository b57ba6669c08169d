#include "RabbitMenuManager.h"

#include "Animator.h"
#include "AppSettings.h"
#include "Engine.h"
#include "Sfx.h"
#include "UrlOpener.h"

namespace farm {

void RabbitMenuManager::OnPointerDown() {
    if (auto* anim = GetComponent<Animator>()) anim->Play(kStartledState, 0);
    PlaySfx(kaget);
}

const OperationTable& RabbitMenuManager::Operations() const {
    static const OperationTable table = {Op("OpenIG", &RabbitMenuManager::OpenIG)};
    return table;
}

void RabbitMenuManager::OpenIG() {
    const std::string& handle = AppSettings::Current().socialHandle;
    // The handle is pasted into an address: anything but a plain handle could make it open
    // something else.
    if (!AppSettings::IsPlainHandle(handle)) {
        engine().Log("Profile not opened: the account handle is not a plain handle");
        return;
    }
    if (UrlOpener* opener = engine().Service<UrlOpener>()) opener->Open(kProfileAddress + handle + "/");
}

}  // namespace farm
