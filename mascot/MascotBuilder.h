// The rabbit, drawn once: the figure that every rabbit of the app is made of, and the shared
// mascot built on it (the figure with its animator states and RabbitManager).
//
// The figure's object tree, under a root standing at the rabbit's feet:
//   Figure        the awake rabbit; hops, squashes and leans about its feet
//     Hold        where the paws hold a fruit (the first child of the first child)
//     Body        the pose picture
//   Sparkles      stars over the head on happy moments
//   Sleeper       the skeletal sleep figure ("sleepy start", "sleepy idle", "sleepy wake")
//     Curl/Body   the curled-up picture, squashing about the feet
//     Dream       the dream bubble (a moon and a star) that floats up while it sleeps
// The root carries the tap area (a box collider over the whole rabbit).
#pragma once

#include <string>
#include <vector>

#include "Object.h"
#include "Scene.h"
#include "Vec3.h"

namespace farm {

struct MascotOptions {
    // The object names a game passes to PlayHappy, PlayHappyDrop and PlayHappyDropLeaning (its
    // basket slots): each gets its own "Rabbit_Happy<name>", "Rabbit_HappyDrop<name>" and
    // "Rabbit_HappyDropMG3<name>" state, leaning towards the slot's side in list order.
    std::vector<std::string> slotNames = {"fruit1", "fruit2", "fruit3"};
    int sortingOrder = 5;
    std::string name = "Rabbit";
    // An operation the throw calls as it begins, for a game whose rabbit throws something of
    // its own (a component on the mascot offers it); none by default.
    std::string throwOperation = {};
};

// The bare figure, with its skeletal sleep figure and tap area; the caller adds the animator
// and the controller.
Object& BuildRabbitFigure(Scene& scene, Vec3 position, int sortingOrder, const std::string& name = "Rabbit");

// The shared mascot: the figure, an animator with every state the games play and the flag
// "isWin", and a RabbitManager wired to both.
Object& BuildMascot(Scene& scene, Vec3 position, const MascotOptions& options = {});

}  // namespace farm
