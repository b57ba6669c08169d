/*
 * Looks at each gauge manager found, fruit before cow, and returns the first trouble, or an empty
 * string if there is none.
 */
#include "GaugesInvariants.h"

#include "CowGaugeManager.h"
#include "Engine.h"
#include "FruitGaugeManager.h"

namespace farm {

std::string CheckGaugesInvariants(const Engine& engine) {
    // A gauge whose slider handle is empty is passed over, as before its OnStart has filled it.
    for (const FruitGaugeManager* gauge : engine.FindAll<FruitGaugeManager>())
        if (gauge->slider && (gauge->slider->value() < 0 || gauge->slider->value() >= 1))
            return "the fruit gauge shows a value outside [0, 1)";
    for (const CowGaugeManager* gauge : engine.FindAll<CowGaugeManager>())
        if (gauge->slider && (gauge->slider->value() < 0 || gauge->slider->value() >= 1))
            return "the cow gauge shows a value outside [0, 1)";
    return {};
}

}  // namespace farm
