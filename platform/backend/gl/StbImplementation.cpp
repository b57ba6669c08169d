// The stb libraries are header-only; their code is compiled here, once, so the same sources
// build natively and under emscripten (which cannot link Debian's libstb).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image.h"
#include "stb_image_write.h"
