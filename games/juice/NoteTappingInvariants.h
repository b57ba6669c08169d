// What the note stage promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: the notes stay in their lane, 3 units apart (also as they come
// round again). (That the pad takes only a note on it, the pad checks itself at every tap.)
std::string CheckNoteTappingInvariants(const Engine& engine);

}  // namespace farm
