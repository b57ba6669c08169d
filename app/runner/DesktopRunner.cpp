#include "DesktopRunner.h"

#include <cstdio>
#include <random>

#include "AssetsDirectory.h"

namespace farm {

DesktopRunner::DesktopRunner(const RunnerOptions& options, std::string assetsDir)
    : options_(options),
      assets_(assetsDir.empty() ? AssetsDirectory() : std::move(assetsDir)),
      art_(assets_),
      sounds_(SdlAudioOutput::kSampleRate) {
    picture_ = std::async(std::launch::async, [this] {
        Image image = Image::Load(art_.picturePath(), pictureError_);
        image.Premultiply();
        return image;
    });
    if (sounds_.LoadDirectory(assets_ + "/sounds") == 0)
        std::fprintf(stderr, "farm: no sounds in %s/sounds\n", assets_.c_str());
    options_.seed = std::random_device{}();  // every visit plays a little differently
    session_ = std::make_unique<AppSession>(options_);
    art_.SizeSprites(session_->engine());
}

int DesktopRunner::Run(long maxFrames) {
    DesktopOptions desktop;
    desktop.window = {options_.width, options_.height, options_.fullscreen};
    desktop.loadArt = [this](GlRenderer& renderer, std::string& error) { return LoadArt(renderer, error); };
    desktop.clips = [this](const std::string& clip) { return sounds_.Pcm(clip); };
    desktop.maxFrames = maxFrames;
    return app_.Run(session_->engine(), desktop);
}

bool DesktopRunner::LoadArt(GlRenderer& renderer, std::string& error) {
    Image picture = picture_.get();
    if (picture.empty()) {
        error = pictureError_;
        return false;
    }
    return renderer.SetAtlas(std::move(picture), art_.atlas(), error);
}

}  // namespace farm
