// GlRenderer: draws DrawLists with OpenGL ES 2.0, and so with WebGL 1 in the browser.
//
// One texture per atlas page, one vertex layout, sprite and mask programs (the mask one discards the
// sprite's see-through pixels so only its solid shape reaches the stencil). Pages are stored
// with premultiplied alpha, so filtered edges blend without dark fringes. Needs a current
// context with 8 stencil bits; it draws into whatever framebuffer is bound.
//
// Pages are loaded when a frame first draws from them and released when no frame has for a
// while, so the game holds the art of the scenes it shows, not all of it. A frame whose page
// has not arrived yet leaves that page's sprites out (lastFrame().pendingSprites); a page
// that cannot be had is drawn as placeholders. A source that draws its pages at a new size
// has them asked for again (RenewPages), and a page keeps being shown as it was until its
// new picture is there, so a resize never leaves the art out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AtlasPageSource.h"
#include "DamageTracker.h"
#include "DrawBatcher.h"
#include "Image.h"
#include "Renderer.h"

namespace farm {

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int missingSprites = 0;
    int pendingSprites = 0;  // left out: their page is on its way
    int pagesHeld = 0;       // atlas pages in textures after the frame
    // The fill cost: the screen area of every quad drawn (bounding boxes, in pixels), clipped to
    // what the frame redrew; each is a pixel shaded and blended, the frame's main cost on a
    // software driver.
    double pixelsFilled = 0;
    // False when the frame showed what the last one did: nothing was drawn, and there is
    // nothing new to present.
    bool presented = false;
    bool drawnWhole = false;  // not clipped to the damage
    long pixelsRedrawn = 0;   // the area the frame drew into
};

class GlRenderer;
// Gives a renderer the game's art (GlRenderer::SetArt).
using ArtLoader = std::function<void(GlRenderer& renderer)>;

class GlRenderer : public Renderer {
public:
    // Null, with the reason in `error`, when the context cannot run the shaders.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // A page no frame has drawn from for this many frames is released (about 10 s at 60 fps).
    static constexpr long kIdleFramesBeforeRelease = 600;

    // Replaces the art: the index (which says where each sprite is) and where its pages come
    // from, which must outlive the renderer or the next SetArt. Without a source, every
    // sprite of the index is drawn as a placeholder.
    void SetArt(Atlas index, AtlasPageSource* pages);
    // For a source's Upload: fills the bound texture with the picture (premultiplying it, if
    // it is not yet). False, with the reason, when it is not the page the index describes.
    static bool FillBoundTexture(Image picture, const AtlasPage& page, std::string& error);
    // The same in bands, for a source that decodes a page a few rows at a time: the bound
    // texture is given the page's size (the index's, or that scaled as a whole), then each band
    // of premultiplied rows of that width (top row first) goes into its place.
    static void ReserveBoundTexture(int width, int height);
    static void FillBoundTextureRows(int width, int firstRow, int rows, const uint8_t* pixels);
    void SetIdleFramesBeforeRelease(long frames) { _idleFramesBeforeRelease = frames; }
    // Every page held or on its way is asked for again when a frame next draws from it; the
    // old picture is drawn until the new one is uploaded (and kept should the new one fail).
    void RenewPages();

    // What the framebuffer bound at Draw holds when a frame begins: the picture of the frame
    // presented `age` frames before (1: the last one), or 0 when that is not known. With an age,
    // a frame redraws only what changed since then.
    void SetBackBufferAge(int age) { _backBufferAge = age; }
    // Without an age, frames draw into a colour buffer of the renderer's own, which keeps the
    // last picture, and copy it whole to the framebuffer: a small change is a small draw and
    // one copy. Without it (and without an age) every changed frame draws whole. Turned off,
    // the copy is let go.
    void SetKeepOwnCopy(bool keep);
    // The next frame draws whole: the pixels shown may have been lost (an exposed window).
    void InvalidateContents() { _damage.Invalidate(); }

    // Draws nothing when the frame shows what the last one did (lastFrame().presented).
    void Draw(const DrawList& list) override;
    const RenderStats& lastFrame() const { return _stats; }
    // What of the framebuffer bound at Draw the last frame drew into (nothing when it was not
    // presented): what must reach the screen.
    const Damage& lastRegion() const { return _region; }

private:
    enum class PageState { Absent, Fetching, Held, Failed };
    // A held page being replaced: asked for at the next frame that draws it, then awaited.
    enum class Renewal { None, Wanted, Fetching };
    struct PageTexture {
        unsigned texture = 0;
        PageState state = PageState::Absent;
        Renewal renewal = Renewal::None;
        long lastDrawn = 0;
    };

    GlRenderer() = default;
    bool Init(std::string& error);
    // Fetches the pages the batched frame wants and uploads those that have arrived; true
    // when any changed, so that the frame must be batched again.
    bool BringInPages();
    void Upload(int page);
    void UploadRenewal(int page);
    void SetPageState(int page, PageState state);
    void ReleaseIdlePages();
    void ReleasePagesNotIn(const std::vector<bool>& wanted);
    void ReleasePage(int page);
    void BindPage(int page);
    void UploadVertices();
    void EnsureIndices(int quads);
    void Execute(const RenderStep& step);
    // Also picks the program: the mask one, or a sprite one with or without flat quads.
    void ApplyStencil(StencilMode mode, uint8_t bits, bool flat);
    void PointAttributesAt(int firstQuad);
    void SetUpFrameState();
    // Where this frame draws, and what of it: the bound framebuffer or the own copy.
    Damage ChooseRegion(const Damage& damage, int width, int height, bool& viaOwnCopy);
    bool BindOwnCopy(int width, int height);
    bool MakeOwnCopy(int width, int height);
    void DeleteOwnCopy();
    void CopyOwnCopyToTarget(int width, int height);
    void DrawSteps(const Damage& region, int width, int height);
    double FilledPixels(const PixelRect& clip, int width, int height) const;

    DrawBatcher _batcher;
    RenderStats _stats;
    AtlasPageSource* _source = nullptr;
    std::vector<PageTexture> _pages;
    long _frame = 0, _idleFramesBeforeRelease = kIdleFramesBeforeRelease;
    int _boundPage = -1;
    bool _blending = true;
    unsigned _spriteProgram = 0, _flatProgram = 0, _maskProgram = 0, _copyProgram = 0;
    DamageTracker _damage;
    Damage _region;
    int _backBufferAge = 0;
    bool _keepOwnCopy = false;
    // The own copy: a texture the size of the viewport with a stencil buffer, and whether it holds
    // the last presented picture.
    unsigned _ownFramebuffer = 0, _ownTexture = 0, _ownStencil = 0, _copyBuffer = 0;
    int _ownWidth = 0, _ownHeight = 0;
    bool _ownCopyCurrent = false;
    unsigned _blankTexture = 0, _vertexBuffer = 0, _indexBuffer = 0;
    int _indexedQuads = 0;
    size_t _vertexBufferBytes = 0;
};

}  // namespace farm
