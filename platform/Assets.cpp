/*
 * Turns a null name into an empty one, leaving the clip empty.
 */
#include "Assets.h"

namespace farm {

AudioClip::AudioClip(const char* clip) : name(clip ? clip : "") {}

}  // namespace farm
