#include "Image.h"

#include "stb_image.h"
#include "stb_image_write.h"

namespace farm {

Image Image::Load(const std::string& pngPath, std::string& error) {
    Image image;
    int channels = 0;
    stbi_uc* data = stbi_load(pngPath.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) {
        error = pngPath + ": " + stbi_failure_reason();
        return {};
    }
    image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

bool Image::Save(const std::string& pngPath, std::string& error) const {
    if (stbi_write_png(pngPath.c_str(), width, height, 4, pixels.data(), width * 4)) return true;
    error = pngPath + ": cannot write the PNG file";
    return false;
}

}  // namespace farm
