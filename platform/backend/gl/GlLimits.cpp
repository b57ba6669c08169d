/*
 * Reads the driver's limits afresh on each call, so the context must be current first, and turns a
 * size beyond them into a message.
 */
#include "GlLimits.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace farm {

GlDrawLimit LargestDrawable() {
    // A query that fails writes nothing, so these zeros remain and CheckDrawableSize lets the size
    // through.
    GLint viewport[2] = {0, 0}, texture = 0, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    // One number bounds both directions: viewport 16384 x 4096 with side 8192 gives 8192 x 4096.
    const int side = std::min(texture, renderbuffer);
    return {std::min(viewport[0], side), std::min(viewport[1], side)};
}

std::string CheckDrawableSize(int width, int height) {
    const GlDrawLimit most = LargestDrawable();
    // A driver that answers nothing is not taken to mean "nothing fits".
    if (most.width <= 0 || most.height <= 0) return {};
    if (width <= most.width && height <= most.height) return {};
    return std::to_string(width) + "x" + std::to_string(height) +
           " is larger than the OpenGL driver draws (" + std::to_string(most.width) + "x" +
           std::to_string(most.height) + " at most)";
}

}  // namespace farm
