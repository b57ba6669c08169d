// MSGUIManager: the shape game's interface holder; it only publishes itself.
#pragma once

#include "Component.h"

namespace farm {

class MSGUIManager : public ComponentOf<MSGUIManager> {
public:
    static inline Handle<MSGUIManager> instance;

    void OnCreate() override;
};

}  // namespace farm
