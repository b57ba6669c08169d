#include "GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace farm {

namespace {

enum Attribute : GLuint { kPosition, kUv, kColor, kFlat };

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

// The mask program is the same with MASK defined: a mask's shape is where its alpha is solid.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_flat;
void main() {
    vec4 texel = mix(texture2D(u_atlas, v_uv), vec4(1.0), v_flat);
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
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

GLuint LinkProgram(const std::string& defines, std::string& error) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = vertex ? CompileShader(GL_FRAGMENT_SHADER, defines + kFragmentShader, error) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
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
    glDeleteShader(vertex);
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
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& error) {
    spriteProgram_ = LinkProgram("", error);
    maskProgram_ = spriteProgram_ ? LinkProgram("#define MASK 1\n", error) : 0;
    if (!maskProgram_) return false;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Bound for draws of placeholders alone, which ignore the texture but must sample one.
    glGenTextures(1, &blankTexture_);
    glBindTexture(GL_TEXTURE_2D, blankTexture_);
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
    SetArt(Atlas{}, nullptr);
    glDeleteProgram(spriteProgram_);
    glDeleteProgram(maskProgram_);
    glDeleteTextures(1, &blankTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlRenderer::SetArt(Atlas index, AtlasPageSource* pages) {
    for (const PageTexture& page : pages_) glDeleteTextures(1, &page.texture);
    pages_.assign(index.pages().size(), PageTexture{});
    source_ = pages;
    boundPage_ = -1;
    batcher_.SetAtlas(std::move(index));
    for (size_t p = 0; p < pages_.size(); ++p)
        SetPageState(static_cast<int>(p), pages ? PageState::Absent : PageState::Failed);
}

bool GlRenderer::FillBoundTexture(Image picture, const AtlasPage& page, std::string& error) {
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

void GlRenderer::Draw(const DrawList& list) {
    stats_ = {};
    if (list.viewportWidth <= 0 || list.viewportHeight <= 0) return;
    ++frame_;
    batcher_.Build(list);
    if (BringInPages()) batcher_.Build(list);
    stats_.quads = batcher_.quadCount();
    stats_.missingSprites = batcher_.missingSprites();
    stats_.pendingSprites = batcher_.pendingSprites();

    glViewport(0, 0, list.viewportWidth, list.viewportHeight);
    glDisable(GL_CULL_FACE);  // mirrored sprites turn their quads around
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    boundPage_ = -1;
    glBindTexture(GL_TEXTURE_2D, blankTexture_);
    UploadVertices();
    EnsureIndices(std::min(stats_.quads, DrawBatcher::kMaxQuadsPerDraw));
    for (GLuint a : {kPosition, kUv, kColor, kFlat}) glEnableVertexAttribArray(a);
    for (const RenderStep& step : batcher_.steps()) Execute(step);
    stats_.pixelsFilled = FilledPixels(list.viewportWidth, list.viewportHeight);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    ReleaseIdlePages();
}

bool GlRenderer::BringInPages() {
    const std::vector<bool>& wanted = batcher_.pagesDrawn();
    // Every page is asked for before any is waited for, so that they arrive side by side.
    for (size_t p = 0; p < pages_.size(); ++p) {
        if (!wanted[p]) continue;
        pages_[p].lastDrawn = frame_;
        if (pages_[p].state != PageState::Absent) continue;
        source_->Fetch(static_cast<int>(p));
        pages_[p].state = PageState::Fetching;
    }
    bool changed = false;
    for (size_t p = 0; p < pages_.size(); ++p) {
        if (!wanted[p] || pages_[p].state != PageState::Fetching || !source_->Await(static_cast<int>(p)))
            continue;
        Upload(static_cast<int>(p));
        changed = true;
    }
    return changed;
}

void GlRenderer::Upload(int page) {
    PageTexture& slot = pages_[page];
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    std::string error;
    if (source_->Upload(page, batcher_.atlas().pages()[page], error)) {
        SetTextureParameters();
        SetPageState(page, PageState::Held);
        return;
    }
    std::fprintf(stderr, "farm: %s; drawing placeholders for its sprites\n", error.c_str());
    glDeleteTextures(1, &slot.texture);
    slot.texture = 0;
    SetPageState(page, PageState::Failed);
}

void GlRenderer::SetPageState(int page, PageState state) {
    pages_[page].state = state;
    batcher_.SetPageArt(page, state == PageState::Held     ? PageArt::Shown
                              : state == PageState::Failed ? PageArt::Missing
                                                           : PageArt::Pending);
}

void GlRenderer::ReleaseIdlePages() {
    for (size_t p = 0; p < pages_.size(); ++p) {
        PageTexture& page = pages_[p];
        if (page.state == PageState::Held && frame_ - page.lastDrawn >= idleFramesBeforeRelease_) {
            glDeleteTextures(1, &page.texture);
            page.texture = 0;
            SetPageState(static_cast<int>(p), PageState::Absent);
        }
        if (page.state == PageState::Held) ++stats_.pagesHeld;
    }
}

void GlRenderer::BindPage(int page) {
    if (page < 0 || page == boundPage_) return;  // placeholders draw with whatever is bound
    glBindTexture(GL_TEXTURE_2D, pages_[page].texture);
    boundPage_ = page;
}

void GlRenderer::UploadVertices() {
    const auto& vertices = batcher_.vertices();
    const size_t bytes = vertices.size() * sizeof(QuadVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (bytes > vertexBufferBytes_) {
        vertexBufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, vertexBufferBytes_, nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void GlRenderer::EnsureIndices(int quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (quads <= indexedQuads_) return;
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        const auto base = static_cast<uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    indexedQuads_ = quads;
}

void GlRenderer::Execute(const RenderStep& step) {
    if (step.type == RenderStep::Type::Clear) {
        GLbitfield bits = 0;
        if (step.clearColor) {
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
    ApplyStencil(step.stencil, step.stencilBits);
    BindPage(step.page);
    // Each draw indexes from zero, so its vertices start at the draw's first quad.
    PointAttributesAt(step.firstQuad);
    glDrawElements(GL_TRIANGLES, step.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
}

// Each mask owns stencil bits: a mask sets its bits where its picture is solid; a masked quad
// shows where any of its masks' bits is set (inside) or where none is (outside).
void GlRenderer::ApplyStencil(StencilMode mode, uint8_t bits) {
    const bool writesMask = mode == StencilMode::WriteMask;
    glUseProgram(writesMask ? maskProgram_ : spriteProgram_);
    glColorMask(!writesMask, !writesMask, !writesMask, !writesMask);
    if (mode == StencilMode::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(writesMask ? bits : 0x00);
    glStencilOp(GL_KEEP, GL_KEEP, writesMask ? GL_REPLACE : GL_KEEP);
    if (writesMask)
        glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    else
        glStencilFunc(mode == StencilMode::InsideMask ? GL_NOTEQUAL : GL_EQUAL, 0, bits);
}

double GlRenderer::FilledPixels(int width, int height) const {
    const std::vector<QuadVertex>& vertices = batcher_.vertices();
    double filled = 0;
    for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
        float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
        for (size_t i = q; i < q + 4; ++i) {
            x0 = std::min(x0, vertices[i].x), x1 = std::max(x1, vertices[i].x);
            y0 = std::min(y0, vertices[i].y), y1 = std::max(y1, vertices[i].y);
        }
        x0 = std::max(x0, -1.0f), y0 = std::max(y0, -1.0f), x1 = std::min(x1, 1.0f), y1 = std::min(y1, 1.0f);
        if (x1 > x0 && y1 > y0) filled += (x1 - x0) * (y1 - y0) / 4 * width * height;
    }
    return filled;
}

void GlRenderer::PointAttributesAt(int firstQuad) {
    const auto* base = reinterpret_cast<const char*>(static_cast<size_t>(firstQuad) * 4 * sizeof(QuadVertex));
    constexpr GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, x));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, u));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(QuadVertex, r));
    glVertexAttribPointer(kFlat, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(QuadVertex, flat));
}

}  // namespace farm
