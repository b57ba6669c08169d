// GlRenderer: draws DrawLists with OpenGL ES 2.0, and so with WebGL 1 in the browser.
//
// One atlas texture, one vertex layout, two programs (the mask one discards the sprite's
// see-through pixels so only its solid shape reaches the stencil). The atlas is stored with
// premultiplied alpha, so filtered edges blend without dark fringes. Needs a current context
// with 8 stencil bits; it draws into whatever framebuffer is bound.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DrawBatcher.h"
#include "Image.h"
#include "Renderer.h"

namespace farm {

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int missingSprites = 0;
};

class GlRenderer;
// Fills a renderer's atlas with the game's art; false, with the reason, when it cannot.
using ArtLoader = std::function<bool(GlRenderer& renderer, std::string& error)>;

class GlRenderer : public Renderer {
public:
    // Null, with the reason in `error`, when the context cannot run the shaders.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Replaces the art: the atlas picture and its index (which says where each sprite is).
    // The picture may come premultiplied, which a loading thread can do ahead.
    // False, with the reason, when the picture is not the one the index describes.
    bool SetAtlas(Image picture, Atlas index, std::string& error);
    // The same with the picture read from a PNG file.
    bool LoadAtlas(const Atlas& index, const std::string& pngPath, std::string& error);
    // The same with a picture the platform puts in itself (a browser decodes and premultiplies
    // a PNG far faster than wasm can, and the pixels never pass through wasm memory): `upload`
    // runs with the atlas texture bound and fills its level 0 with premultiplied RGBA of the
    // size the index describes.
    void SetAtlas(Atlas index, const std::function<void()>& upload);

    void Draw(const DrawList& list) override;
    const RenderStats& lastFrame() const { return stats_; }

private:
    GlRenderer() = default;
    bool Init(std::string& error);
    void Upload(Image picture, Atlas index);
    void UploadVertices();
    void EnsureIndices(int quads);
    void Execute(const RenderStep& step);
    void ApplyStencil(StencilMode mode, uint8_t bits);
    void PointAttributesAt(int firstQuad);

    DrawBatcher batcher_;
    RenderStats stats_;
    unsigned spriteProgram_ = 0, maskProgram_ = 0;
    unsigned texture_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexedQuads_ = 0;
    size_t vertexBufferBytes_ = 0;
};

}  // namespace farm
