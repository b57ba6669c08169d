// GlLimits: the largest picture the current OpenGL ES context can draw whole: the smallest of
// its largest viewport, texture and renderbuffer. A window or a screenshot beyond it would be
// drawn in part, or not at all, after costing its gigabytes; it is refused instead.
#pragma once

#include <string>

namespace farm {

struct GlDrawLimit {
    int width = 0, height = 0;
};

// Asks the context current on this thread.
GlDrawLimit LargestDrawable();
// "" when a picture of width x height fits the current context, else why not, in a few words.
std::string CheckDrawableSize(int width, int height);

}  // namespace farm
