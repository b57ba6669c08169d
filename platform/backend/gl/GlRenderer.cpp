#include "GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

namespace farm {

namespace {

// LinkProgram gives every program these same locations, so PointAttributesAt and the enabled
// arrays serve whichever program is in use.
enum Attribute : GLuint { kPosition, kUv, kColor, kFlat };

// Positions arrive in clip space from the batcher, so there is no matrix to set per pass.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_flat;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_flat;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_flat = a_flat;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// Three programs from one source: with FLAT, quads may ignore the atlas and show their tint
// alone (flat colours, placeholders); without, the art times the tint, the plain case, which a
// software renderer runs about a quarter faster; with MASK, a mask's shape is where its alpha
// is solid.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_flat;
void main() {
#ifdef FLAT
    vec4 texel = mix(texture2D(u_atlas, v_uv), vec4(1.0), v_flat);
#else
    vec4 texel = texture2D(u_atlas, v_uv);
#endif
    vec4 color = texel * v_color;
#ifdef MASK
    if (color.a <= 0.5) discard;
#endif
    gl_FragColor = color;
}
)";

GLuint CompileShader(GLenum type, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // On failure the caller gets 0 and the driver's log, cut to what the buffer holds.
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

// The own copy is shown pixel for pixel; high precision (where a phone has it) keeps texel
// centres exact on screens wider than half-float coordinates resolve.
constexpr const char* kCopyFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_atlas;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_atlas, v_uv);
}
)";

// Stencil buffers a framebuffer of our own may have: OpenGL ES 2 guarantees none with a colour
// texture, WebGL 1 only the packed depth-stencil one, so each is tried in turn.
constexpr GLenum kDepthStencilOes = 0x84F9;         // WebGL's DEPTH_STENCIL
constexpr GLenum kDepthStencilAttachment = 0x821A;  // WebGL's DEPTH_STENCIL_ATTACHMENT
constexpr GLenum kDepth24Stencil8Oes = 0x88F0;

// With `vertex` 0, the vertex shader is compiled for this program alone; given, it is shared
// (the caller deletes it).
GLuint LinkProgram(const std::string& fragmentSource, std::string& error, GLuint sharedVertex = 0) {
    const GLuint vertex = sharedVertex ? sharedVertex : CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = vertex ? CompileShader(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        if (!sharedVertex) glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kUv, "a_uv");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kFlat, "a_flat");
    glLinkProgram(program);
    if (!sharedVertex) glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_atlas"), 0);
    return program;
}

// No mipmaps: the art is packed at about the size screens show it, where bilinear filtering is
// enough, and mipmaps would add a third to every page and, on a software driver, time to the
// start. Clamped and unmipmapped, any page size works in WebGL 1.
void SetTextureParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer);
    // A failed Init drops the renderer, whose destructor deletes what was already made.
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& error) {
    // One vertex shader for the three: compiled once, not three times over.
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    _spriteProgram = vertex ? LinkProgram(kFragmentShader, error, vertex) : 0;
    _flatProgram =
        _spriteProgram ? LinkProgram(std::string("#define FLAT 1\n") + kFragmentShader, error, vertex) : 0;
    _maskProgram =
        _flatProgram
            ? LinkProgram(std::string("#define FLAT 1\n#define MASK 1\n") + kFragmentShader, error, vertex)
            : 0;
    glDeleteShader(vertex);
    if (!_maskProgram) return false;
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_copyBuffer);
    QuadVertex corners[4] = {};
    const float cornerX[4] = {-1, 1, 1, -1}, cornerY[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = cornerX[i], corners[i].y = cornerY[i];
        corners[i].u = (cornerX[i] + 1) / 2, corners[i].v = (cornerY[i] + 1) / 2;
        corners[i].r = corners[i].g = corners[i].b = corners[i].a = 255;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glGenBuffers(1, &_indexBuffer);
    // Bound for draws of placeholders alone, which ignore the texture but must sample one.
    glGenTextures(1, &_blankTexture);
    glBindTexture(GL_TEXTURE_2D, _blankTexture);
    SetTextureParameters();
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    const GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(status) + " while setting up the renderer";
        return false;
    }
    return true;
}

GlRenderer::~GlRenderer() {
    // An empty index deletes the page textures and leaves no pages behind.
    SetArt(Atlas{}, nullptr);
    glDeleteProgram(_spriteProgram);
    glDeleteProgram(_flatProgram);
    glDeleteProgram(_maskProgram);
    if (_copyProgram) glDeleteProgram(_copyProgram);
    DeleteOwnCopy();
    glDeleteTextures(1, &_blankTexture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_copyBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlRenderer::SetArt(Atlas index, AtlasPageSource* pages) {
    // The textures must go before assign overwrites the slots that hold their names.
    for (const PageTexture& page : _pages) glDeleteTextures(1, &page.texture);
    _pages.assign(index.pages().size(), PageTexture{});
    // The source is not owned: it must stay alive while pages may still be fetched, until another
    // SetArt replaces it. With null, every page is Failed, so BringInPages never calls it and
    // sprites draw as placeholders.
    _source = pages;
    _boundPage = -1;
    _damage.Invalidate();
    // This sizes the batcher's page list, which SetPageState writes to, so it comes before the
    // loop.
    _batcher.SetAtlas(std::move(index));
    for (size_t p = 0; p < _pages.size(); ++p)
        SetPageState(static_cast<int>(p), pages ? PageState::Absent : PageState::Failed);
}

bool GlRenderer::FillBoundTexture(Image picture, const AtlasPage& page, std::string& error) {
    // The index's texture coordinates are laid out for its own page size; on another size they
    // would cut out the wrong art.
    if (picture.width != page.width || picture.height != page.height) {
        error = page.file + " is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                " pixels, but the atlas index describes " + std::to_string(page.width) + "x" +
                std::to_string(page.height);
        return false;
    }
    // Premultiplied, so filtering mixes colours by how much of them is there.
    picture.Premultiply();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    return true;
}

void GlRenderer::ReserveBoundTexture(int width, int height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void GlRenderer::FillBoundTextureRows(int width, int firstRow, int rows, const uint8_t* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlRenderer::Draw(const DrawList& list) {
    _stats = {};
    const int width = list.viewportWidth, height = list.viewportHeight;
    if (width <= 0 || height <= 0) return;
    ++_frame;
    _batcher.Build(list);
    // The first build left out sprites of pages still on their way. Once a page is uploaded its
    // sprites belong in the frame, and once it has failed their placeholders do, so the quads are
    // built again.
    if (BringInPages()) _batcher.Build(list);
    _stats.quads = _batcher.quadCount();
    _stats.missingSprites = _batcher.missingSprites();
    _stats.pendingSprites = _batcher.pendingSprites();

    // Runs for every frame with a viewport, since it also makes this frame the one the next is
    // compared with.
    const Damage& damage = _damage.Compare(_batcher, width, height);
    _region = {};
    if (!damage.none()) {
        _stats.presented = true;
        GLint target = 0;
        // Read before ChooseRegion, which may bind the own framebuffer in place of the caller's
        // target.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        bool viaOwnCopy = false;
        const Damage region = ChooseRegion(damage, width, height, viaOwnCopy);
        // The copy reaches the target as one full-screen quad, so the target changes whole even
        // when few pixels of the copy were redrawn.
        _region = viaOwnCopy ? Damage{true, {}} : region;
        SetUpFrameState();
        UploadVertices();
        // At least one quad is indexed because the final copy needs it even when the frame has
        // none. Each draw counts its indices from zero, so no more than one draw's worth is ever
        // needed.
        EnsureIndices(std::max(1, std::min(_stats.quads, DrawBatcher::kMaxQuadsPerDraw)));
        for (GLuint a : {kPosition, kUv, kColor, kFlat}) glEnableVertexAttribArray(a);
        DrawSteps(region, width, height);
        // A mask step leaves colour writes off, and a partial redraw leaves the scissor on; either
        // would spoil the full-screen copy below.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        if (viaOwnCopy) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            CopyOwnCopyToTarget(width, height);
        }
    }
    ReleaseIdlePages();
}

// With the age of the target's pixels, it is brought up to date where it is behind; without,
// the own copy is (and is then copied whole); failing both, the frame is drawn whole.
Damage GlRenderer::ChooseRegion(const Damage& damage, int width, int height, bool& viaOwnCopy) {
    viaOwnCopy = false;
    if (_backBufferAge > 0) {
        // This frame bypasses the own copy, which falls behind and must be redrawn whole before it
        // is used again.
        _ownCopyCurrent = false;
        return _damage.Since(_backBufferAge);
    }
    // The first frame goes straight to the target: a start does not wait for the copy to be
    // made (its program compiled, its buffers allocated), and the next frame draws whole anyway.
    if (_keepOwnCopy && _frame > 1 && BindOwnCopy(width, height)) {
        viaOwnCopy = true;
        // Read after BindOwnCopy, which marks a newly made copy as not current. A current copy
        // holds the last picture, so this frame's damage alone brings it up to date.
        const bool wasCurrent = std::exchange(_ownCopyCurrent, true);
        return wasCurrent ? damage : Damage{true, {}};
    }
    _ownCopyCurrent = false;
    return Damage{true, {}};
}

void GlRenderer::SetUpFrameState() {
    glDisable(GL_CULL_FACE);  // mirrored sprites turn their quads around
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    _blending = true;
    // Colours are premultiplied, so the source is added as it is: red at half strength, (0.5, 0,
    // 0, 0.5), over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // Page uploads and the making of the own copy bind textures without BindPage, so what it
    // remembers no longer holds. The blank texture then serves draws that name no page.
    _boundPage = -1;
    glBindTexture(GL_TEXTURE_2D, _blankTexture);
}

// Every step of the frame, once per damaged rectangle, clipped to it: clears and stencil
// writes are clipped too, so each rectangle ends as the whole frame would have left it.
void GlRenderer::DrawSteps(const Damage& region, int width, int height) {
    // The viewport stays the full screen even for a partial redraw; shrinking it would scale the
    // quads instead of clipping them.
    glViewport(0, 0, width, height);
    if (region.full) {
        for (const RenderStep& step : _batcher.steps()) Execute(step);
        _stats.drawnWhole = true;
        _stats.pixelsRedrawn = static_cast<long>(width) * height;
        _stats.pixelsFilled += FilledPixels({0, 0, width, height}, width, height);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // The cost in draws grows with the rectangles: 3 rectangles and 5 steps make 15 calls to
    // Execute.
    for (const PixelRect& rect : region.rects) {
        glScissor(rect.x, rect.y, rect.width, rect.height);
        for (const RenderStep& step : _batcher.steps()) Execute(step);
        _stats.pixelsRedrawn += rect.area();
        _stats.pixelsFilled += FilledPixels(rect, width, height);
    }
}

void GlRenderer::SetKeepOwnCopy(bool keep) {
    _keepOwnCopy = keep;
    if (!keep) DeleteOwnCopy();
}

bool GlRenderer::BindOwnCopy(int width, int height) {
    if (_ownFramebuffer && (_ownWidth != width || _ownHeight != height)) DeleteOwnCopy();
    if (!_ownFramebuffer && !MakeOwnCopy(width, height)) {
        std::fprintf(stderr,
                     "farm: no offscreen colour buffer with a stencil; every changed frame is drawn whole\n");
        // Not tried again on later frames, so the failure is reported once.
        _keepOwnCopy = false;
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _ownFramebuffer);
    return true;
}

bool GlRenderer::MakeOwnCopy(int width, int height) {
    // A new texture's pixels are undefined, so the first frame drawn into it must be whole.
    _ownCopyCurrent = false;
    if (!_copyProgram) {
        std::string error;
        _copyProgram = LinkProgram(kCopyFragmentShader, error);
        if (!_copyProgram) {
            std::fprintf(stderr, "farm: %s\n", error.c_str());
            return false;
        }
    }
    glGenTextures(1, &_ownTexture);
    glBindTexture(GL_TEXTURE_2D, _ownTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped and
    // has no mipmaps, and a screen size seldom is one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _boundPage = -1;
    glGenFramebuffers(1, &_ownFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _ownFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _ownTexture, 0);
    struct Stencil {
        GLenum format;
        std::vector<GLenum> attachments;
    };
    // Tried in order: stencil alone, one packed buffer on the joint attachment point, then a
    // packed buffer attached separately as depth and as stencil.
    const Stencil stencils[] = {{GL_STENCIL_INDEX8, {GL_STENCIL_ATTACHMENT}},
                                {kDepthStencilOes, {kDepthStencilAttachment}},
                                {kDepth24Stencil8Oes, {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}}};
    for (const Stencil& stencil : stencils) {
        glGenRenderbuffers(1, &_ownStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _ownStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, stencil.format, width, height);
        for (GLenum attachment : stencil.attachments)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _ownStencil);
        // The error check catches a storage format the driver refuses; the status check catches a
        // combination it cannot render to.
        const bool complete = glGetError() == GL_NO_ERROR &&
                              glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            _ownWidth = width, _ownHeight = height;
            return true;
        }
        // Detached before the next try, so that no attachment of this format is left to make the
        // next one incomplete.
        for (GLenum attachment : stencil.attachments)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &_ownStencil);
        _ownStencil = 0;
        // Errors left unread would make the next format's check fail even if that format works.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    DeleteOwnCopy();
    return false;
}

void GlRenderer::DeleteOwnCopy() {
    // Each object is tested by itself because MakeOwnCopy also calls this with a copy that is only
    // half made.
    if (_ownFramebuffer) glDeleteFramebuffers(1, &_ownFramebuffer);
    if (_ownStencil) glDeleteRenderbuffers(1, &_ownStencil);
    if (_ownTexture) glDeleteTextures(1, &_ownTexture);
    _ownFramebuffer = _ownStencil = _ownTexture = 0;
    _ownWidth = _ownHeight = 0;
    _ownCopyCurrent = false;
}

void GlRenderer::CopyOwnCopyToTarget(int width, int height) {
    glViewport(0, 0, width, height);
    // The copy replaces the target's pixels; blended, its translucent pixels would let the old
    // picture through.
    glDisable(GL_BLEND);
    glUseProgram(_copyProgram);
    glBindTexture(GL_TEXTURE_2D, _ownTexture);
    _boundPage = -1;
    // glVertexAttribPointer records the buffer bound at the time of the call, so the corners must
    // be bound before the attributes are pointed at them. The index buffer is still bound from
    // EnsureIndices.
    glBindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
    PointAttributesAt(0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    ++_stats.drawCalls;
    _stats.pixelsFilled += static_cast<double>(width) * height;
    glEnable(GL_BLEND);
    _blending = true;
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
}

void GlRenderer::RenewPages() {
    // Only marks the pages; BringInPages fetches one when a frame next draws from it, and the old
    // texture stays in use until then. A page still in its first fetch is marked too, so it is
    // fetched once more after it arrives. Absent pages need no mark, as their next fetch is new
    // anyway.
    for (PageTexture& page : _pages) {
        if (page.state == PageState::Held || page.state == PageState::Fetching)
            page.renewal = Renewal::Wanted;
    }
}

bool GlRenderer::BringInPages() {
    const std::vector<bool>& wanted = _batcher.pagesDrawn();
    // A frame that needs a page not yet here is most often a new scene's first: the pages the
    // last scene drew and this frame does not go first, so the driver never holds both scenes'.
    bool fetchesNew = false;
    for (size_t p = 0; p < _pages.size(); ++p)
        fetchesNew |= wanted[p] && _pages[p].state == PageState::Absent;
    if (fetchesNew) ReleasePagesNotIn(wanted);
    // Every page is asked for before any is waited for, so that they arrive side by side.
    for (size_t p = 0; p < _pages.size(); ++p) {
        if (!wanted[p]) continue;
        PageTexture& page = _pages[p];
        page.lastDrawn = _frame;
        if (page.state == PageState::Held && page.renewal == Renewal::Wanted) {
            _source->Fetch(static_cast<int>(p));
            page.renewal = Renewal::Fetching;
        }
        if (page.state != PageState::Absent) continue;
        _source->Fetch(static_cast<int>(p));
        page.state = PageState::Fetching;
    }
    bool changed = false;
    for (size_t p = 0; p < _pages.size(); ++p) {
        const PageTexture& page = _pages[p];
        const bool awaited = page.state == PageState::Fetching ||
                             (page.state == PageState::Held && page.renewal == Renewal::Fetching);
        if (!wanted[p] || !awaited || !_source->Await(static_cast<int>(p))) continue;
        if (page.state == PageState::Held) {
            UploadRenewal(static_cast<int>(p));  // the frame draws the same sprites, from the new texture
            continue;
        }
        Upload(static_cast<int>(p));
        changed = true;
    }
    return changed;
}

void GlRenderer::Upload(int page) {
    PageTexture& slot = _pages[page];
    glGenTextures(1, &slot.texture);
    // The source fills whatever texture is bound, so the new one must be bound before the call.
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    std::string error;
    if (_source->Upload(page, _batcher.atlas().pages()[page], error)) {
        SetTextureParameters();
        SetPageState(page, PageState::Held);
        return;
    }
    std::fprintf(stderr, "farm: %s; drawing placeholders for its sprites\n", error.c_str());
    glDeleteTextures(1, &slot.texture);
    slot.texture = 0;
    slot.renewal = Renewal::None;
    // Failed is final until the next SetArt: only Absent pages are fetched for the first time, and
    // RenewPages passes Failed ones by.
    SetPageState(page, PageState::Failed);
}

void GlRenderer::UploadRenewal(int page) {
    PageTexture& slot = _pages[page];
    // Cleared whether or not the upload works, so a failed renewal is not repeated until
    // RenewPages asks again.
    slot.renewal = Renewal::None;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::string error;
    if (!_source->Upload(page, _batcher.atlas().pages()[page], error)) {
        std::fprintf(stderr, "farm: %s; keeping the page as it was\n", error.c_str());
        glDeleteTextures(1, &texture);
        return;
    }
    SetTextureParameters();
    // The old texture goes only once its replacement is complete, so a failure above leaves the
    // page drawable.
    glDeleteTextures(1, &slot.texture);
    slot.texture = texture;
    // The quads are byte for byte the same, so the comparison alone would find no damage and leave
    // the old pixels standing.
    _damage.Invalidate();  // the same sprites, drawn sharper: the next frame shows them everywhere
}

void GlRenderer::SetPageState(int page, PageState state) {
    _pages[page].state = state;
    // Absent and Fetching both become Pending. Changing states only here keeps the batcher's view
    // in step with the textures.
    _batcher.SetPageArt(page, state == PageState::Held     ? PageArt::Shown
                              : state == PageState::Failed ? PageArt::Missing
                                                           : PageArt::Pending);
}

void GlRenderer::ReleasePage(int p) {
    PageTexture& page = _pages[p];
    glDeleteTextures(1, &page.texture);
    if (_boundPage == p) _boundPage = -1;
    page.texture = 0;
    page.renewal = Renewal::None;  // fetched anew, as it is now, when drawn again
    SetPageState(p, PageState::Absent);
}

void GlRenderer::ReleasePagesNotIn(const std::vector<bool>& wanted) {
    for (size_t p = 0; p < _pages.size(); ++p)
        if (!wanted[p] && _pages[p].state == PageState::Held) ReleasePage(static_cast<int>(p));
}

void GlRenderer::ReleaseIdlePages() {
    for (size_t p = 0; p < _pages.size(); ++p) {
        PageTexture& page = _pages[p];
        if (page.state == PageState::Held && _frame - page.lastDrawn >= _idleFramesBeforeRelease)
            ReleasePage(static_cast<int>(p));
        if (page.state == PageState::Held) ++_stats.pagesHeld;
    }
}

void GlRenderer::BindPage(int page) {
    if (page < 0 || page == _boundPage) return;  // placeholders draw with whatever is bound
    glBindTexture(GL_TEXTURE_2D, _pages[page].texture);
    _boundPage = page;
}

void GlRenderer::UploadVertices() {
    const auto& vertices = _batcher.vertices();
    const size_t bytes = vertices.size() * sizeof(QuadVertex);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (bytes > _vertexBufferBytes) {
        // Room for twice the need spares a new allocation for each small growth: 1000 quads of 4
        // vertices at 24 bytes take 96000 bytes, so 192000 are set aside.
        _vertexBufferBytes = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, _vertexBufferBytes, nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void GlRenderer::EnsureIndices(int quads) {
    // Bound even when the indices suffice, because the frame's draws read from it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    if (quads <= _indexedQuads) return;
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        // The largest draw ends with quad 16383, whose corners are 65532 to 65535, the last values
        // 16 bits can hold.
        const auto base = static_cast<uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    _indexedQuads = quads;
}

void GlRenderer::Execute(const RenderStep& step) {
    if (step.type == RenderStep::Type::Clear) {
        GLbitfield bits = 0;
        if (step.clearColor) {
            // glClear obeys the colour mask, and a mask step before this one may have turned
            // colour writes off. The stencil mask below is opened for the same reason.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(step.color.r, step.color.g, step.color.b, step.color.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (step.clearStencil) {
            glStencilMask(0xff);
            glClearStencil(0);
            bits |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(bits);
        return;
    }
    ApplyStencil(step.stencil, step.stencilBits, step.flat);
    // Blending is switched only where it changes, so _blending must match the driver's state on
    // entry.
    if (step.blend != _blending) {
        _blending = step.blend;
        _blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    BindPage(step.page);
    // Each draw indexes from zero, so its vertices start at the draw's first quad.
    PointAttributesAt(step.firstQuad);
    glDrawElements(GL_TRIANGLES, step.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
    ++_stats.drawCalls;
}

// Each mask owns stencil bits: a mask sets its bits where its picture is solid; a masked quad
// shows where any of its masks' bits is set (inside) or where none is (outside).
void GlRenderer::ApplyStencil(StencilMode mode, uint8_t bits, bool flat) {
    const bool writesMask = mode == StencilMode::WriteMask;
    glUseProgram(writesMask ? _maskProgram : flat ? _flatProgram : _spriteProgram);
    // A mask step leaves the colours alone and writes its shape to the stencil only.
    glColorMask(!writesMask, !writesMask, !writesMask, !writesMask);
    if (mode == StencilMode::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(writesMask ? bits : 0x00);
    // Replace writes the reference 0xff, but only through the stencil mask: a mask with bits 0x02
    // turns a stored 0x01 into 0x03, leaving other masks' bits as they were. Pixels the mask
    // shader discards write nothing.
    glStencilOp(GL_KEEP, GL_KEEP, writesMask ? GL_REPLACE : GL_KEEP);
    // For masked quads the stored value is first cut down to bits and then compared with 0: with
    // bits 0x03 a stored 0x02 passes inside and fails outside.
    if (writesMask)
        glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    else
        glStencilFunc(mode == StencilMode::InsideMask ? GL_NOTEQUAL : GL_EQUAL, 0, bits);
}

double GlRenderer::FilledPixels(const PixelRect& clip, int width, int height) const {
    const std::vector<QuadVertex>& vertices = _batcher.vertices();
    double filled = 0;
    for (const RenderStep& step : _batcher.steps()) {
        if (step.type != RenderStep::Type::Draw) continue;
        for (int quad = step.firstQuad; quad < step.firstQuad + step.quadCount; ++quad) {
            const size_t q = static_cast<size_t>(quad) * 4;
            // An estimate from bounding boxes: a turned quad counts its whole box, and overlapping
            // quads count each time. On 800 x 600, clip coordinates from -0.5 to 0.5 both ways
            // make 400 x 300 = 120000 pixels.
            float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
            for (size_t i = q; i < q + 4; ++i) {
                x0 = std::min(x0, vertices[i].x), x1 = std::max(x1, vertices[i].x);
                y0 = std::min(y0, vertices[i].y), y1 = std::max(y1, vertices[i].y);
            }
            const float left = std::max((x0 + 1) / 2 * width, static_cast<float>(clip.x));
            const float right = std::min((x1 + 1) / 2 * width, static_cast<float>(clip.x + clip.width));
            const float bottom = std::max((y0 + 1) / 2 * height, static_cast<float>(clip.y));
            const float top = std::min((y1 + 1) / 2 * height, static_cast<float>(clip.y + clip.height));
            if (right > left && top > bottom) filled += static_cast<double>(right - left) * (top - bottom);
        }
    }
    return filled;
}

void GlRenderer::PointAttributesAt(int firstQuad) {
    // With a buffer bound, the pointer is a byte offset into it: quad 10 starts at 10 * 4 * 24 =
    // 960. OpenGL ES 2 has no base vertex for indexed draws, so moving the attributes takes its
    // place.
    const auto* base = reinterpret_cast<const char*>(static_cast<size_t>(firstQuad) * 4 * sizeof(QuadVertex));
    constexpr GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, x));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, u));
    // Normalised, so byte 255 reaches the shader as 1.0; for flat, that makes the mix pick white
    // over the atlas.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(QuadVertex, r));
    glVertexAttribPointer(kFlat, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(QuadVertex, flat));
}

}  // namespace farm
