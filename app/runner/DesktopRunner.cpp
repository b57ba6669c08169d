#include "DesktopRunner.h"

#include <cstdio>
#include <future>
#include <random>

#include "AppSession.h"
#include "AssetsDirectory.h"
#include "DesktopApp.h"
#include "GameArt.h"
#include "SoundBank.h"

namespace farm {

namespace {

// The atlas picture is the slowest thing to load, so it decodes on a worker thread while the
// window opens and the title scene is built.
struct PictureLoad {
    std::string error;
    std::future<Image> picture;

    explicit PictureLoad(std::string path)
        : picture(std::async(std::launch::async, [this, path] {
              Image image = Image::Load(path, error);
              image.Premultiply();
              return image;
          })) {}
};

}  // namespace

int RunDesktop(const RunnerOptions& options) {
    const std::string assets = AssetsDirectory();
    const GameArt art(assets);
    PictureLoad load(art.picturePath());
    SoundBank sounds(SdlAudioOutput::kSampleRate);
    if (sounds.LoadDirectory(assets + "/sounds") == 0)
        std::fprintf(stderr, "farm: no sounds in %s/sounds\n", assets.c_str());

    RunnerOptions played = options;
    played.seed = std::random_device{}();  // every visit plays a little differently
    AppSession session(played);
    art.SizeSprites(session.engine());

    DesktopOptions desktop;
    desktop.window = {options.width, options.height, options.fullscreen};
    desktop.loadArt = [&](GlRenderer& renderer, std::string& error) {
        Image picture = load.picture.get();
        if (picture.empty()) {
            error = load.error;
            return false;
        }
        return renderer.SetAtlas(std::move(picture), art.atlas(), error);
    };
    desktop.clips = [&sounds](const std::string& clip) { return sounds.Pcm(clip); };
    return DesktopApp().Run(session.engine(), desktop);
}

}  // namespace farm
