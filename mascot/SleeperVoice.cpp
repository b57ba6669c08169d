/*
 * Offers two sounds as named operations, so a clip event carrying "Snore" or "Yawn" can play them.
 */
#include "SleeperVoice.h"

#include "Sfx.h"

namespace farm {

const OperationTable& SleeperVoice::Operations() const {
    static const OperationTable table = {Op("Snore", &SleeperVoice::Snore), Op("Yawn", &SleeperVoice::Yawn)};
    return table;
}

void SleeperVoice::Snore() {
    PlaySfx(snore);
}

void SleeperVoice::Yawn() {
    PlaySfx(yawn);
}

}  // namespace farm
