/*
 * Decodes one image on a worker thread and passes it to a renderer through a loader.
 */
#include "AtlasPicture.h"

namespace farm {

AtlasPicture::AtlasPicture(const std::string& path)
    : picture_(std::async(std::launch::async, [this, path] {
          Image image = Image::Load(path, error_);
          image.Premultiply();
          return image;
      })) {}

ArtLoader AtlasPicture::Loader(const Atlas& index) {
    return [this, &index](GlRenderer& renderer, std::string& error) {
        // Waits for the worker, so error_ is read only after it was written; get() also spends the
        // future.
        Image picture = picture_.get();
        if (picture.empty()) {
            error = error_;
            return false;
        }
        return renderer.SetAtlas(std::move(picture), index, error);
    };
}

}  // namespace farm
