/*
 * Draws a frame's sorted draw list with OpenGL ES 3 and owns the textures, shader programs,
 * buffers and off-screen canvas this takes. Textures live in slots whose index is their id; a slot
 * can be empty, and a draw naming an empty one shows white. Flush drives a frame: it builds the
 * list, fills late textures and mipmaps, asks which screen regions changed, uploads the geometry
 * and runs the passes, render targets first. Screen passes paint into a canvas kept between
 * frames, which is then copied to the window, so unchanged pixels need no redrawing. The calls
 * need a current GL context.
 */
#include "engine/render/gl_renderer.h"

#include "engine/render/texture_loader.h"

#include "engine/core/log.h"
#include "engine/render/frame_hash.h"
#include "engine/render/texture_bytes.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

// The attribute locations 0 to 5 are matched by number in GlRenderer::Create, so the two must
// change together. `#version` has to open the source, hence no line break after the bracket.
// `v_slot` is flat because GLSL does not interpolate integers.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_viewProjection;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outlineColor;
layout(location = 4) in float a_outlineWidth;
layout(location = 5) in uint a_slot;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outlineColor;
out float v_outlineWidth;
flat out uint v_slot;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outlineColor = a_outlineColor;
    v_outlineWidth = a_outlineWidth;
    v_slot = a_slot;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// LinkProgram puts this first, since `#version` must precede everything else, and then the
// sampling snippet, which defines the `SampleAt` that the common part calls. Fragment shaders in
// GLES have no default precision for floats, so one is declared here.
constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
)";

// One texture: a plain lookup, whose level of detail the rasteriser works out from the quad it shades.
constexpr const char* kSampleOne = R"(
uniform sampler2D u_textures[1];
vec4 SampleAt(vec2 uv, vec2 dx, vec2 dy) { return texture(u_textures[0], uv); }
)";

// Sampler arrays may only be indexed by constants in GLES 3.0, hence the chain. Gradients are taken outside
// it because implicit derivatives are undefined in non-uniform control flow. A software rasteriser works
// through every link of the chain for every pixel, so there each call binds one texture and uses the lookup
// above.
constexpr const char* kSampleAny = R"(
uniform sampler2D u_textures[8];
flat in uint v_slot;
vec4 SampleAt(vec2 uv, vec2 dx, vec2 dy) {
    if (v_slot == 0u) return textureGrad(u_textures[0], uv, dx, dy);
    if (v_slot == 1u) return textureGrad(u_textures[1], uv, dx, dy);
    if (v_slot == 2u) return textureGrad(u_textures[2], uv, dx, dy);
    if (v_slot == 3u) return textureGrad(u_textures[3], uv, dx, dy);
    if (v_slot == 4u) return textureGrad(u_textures[4], uv, dx, dy);
    if (v_slot == 5u) return textureGrad(u_textures[5], uv, dx, dy);
    if (v_slot == 6u) return textureGrad(u_textures[6], uv, dx, dy);
    return textureGrad(u_textures[7], uv, dx, dy);
}
)";

// With greyscale 1 and a white tint, half-transparent red, premultiplied to (0.5, 0, 0, 0.5),
// becomes (0.1495, 0.1495, 0.1495, 0.5): alpha passes through untouched, so the result is still
// valid premultiplied colour.
constexpr const char* kFragmentCommon = R"(
uniform vec3 u_tint;
uniform float u_greyscale;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outlineColor;
in float v_outlineWidth;
out vec4 o_color;
vec4 Sample() { return SampleAt(v_uv, dFdx(v_uv), dFdy(v_uv)); }
// Tint and greyscale are linear in premultiplied colour, so applying them per draw equals filtering the screen.
vec4 Filter(vec4 c) {
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(c.rgb, vec3(luminance), u_greyscale) * u_tint, c.a);
}
)";

// Both factors are premultiplied, so their plain product is too, as the blend function set in
// Flush expects. With the white pixel bound, the vertex colour comes out alone.
constexpr const char* kSpriteMain = R"(
void main() { o_color = Filter(Sample() * v_color); }
)";

// The field holds 0.5 on the glyph's edge, rising inward. The edge is smoothed over one screen pixel,
// whatever the scale; the outline is a second edge `v_outlineWidth` further out, drawn beneath the fill.
// Small text has stems thinner than a pixel, which one sample at the pixel's centre can miss altogether (an
// "i" without its stem), so the coverage is the mean of four samples spread over the pixel.
constexpr const char* kDistanceTextMain = R"(
void main() {
    vec2 dx = dFdx(v_uv);
    vec2 dy = dFdy(v_uv);
    float smoothing = max(fwidth(SampleAt(v_uv, dx, dy).r) * 0.5, 1e-4);
    float edge = 0.5 - v_outlineWidth;
    float fill = 0.0;
    float outer = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(i == 0 || i == 3 ? -0.25 : 0.25, i < 2 ? -0.25 : 0.25);
        float distance = SampleAt(v_uv + offset.x * dx + offset.y * dy, dx, dy).r;
        fill += 0.25 * smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
        outer += 0.25 * smoothstep(edge - smoothing, edge + smoothing, distance);
    }
    vec4 fillLayer = v_color * fill;
    vec4 outlineLayer = v_outlineColor * outer;
    o_color = Filter(fillLayer + outlineLayer * (1.0 - fillLayer.a));
}
)";

// Stencil writes are all or nothing, so the mask's shape is where its picture is at least half opaque.
constexpr const char* kMaskMain = R"(
void main() {
    if (Sample().a * v_color.a < 0.5) discard;
    o_color = vec4(0.0);
}
)";

// Returns 0 on failure with the compiler's message in `*error`, which must not be null. The log is
// cut to fit the buffer, terminator included.
GLuint CompileShader(GLenum type, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        *error = std::string("shader does not compile: ") + message.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// An `id` of 0 marks a program that failed to build. A location stays -1 where the linked program
// has no such uniform, and GL ignores a write to -1, so DrawPass can set all three on every
// program; the mask shader, for one, does not use the tint.
struct Program {
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint tint = -1;
    GLint greyscale = -1;
};

// Builds one program from a sampling snippet and a main function. On failure the result has id 0,
// the reason is in `*error`, and whatever shaders were made have been released.
Program LinkProgram(const char* sampling, const char* fragmentMain, std::string* error) {
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return {};
    GLuint fragment = CompileShader(
        GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + sampling + kFragmentCommon + fragmentMain, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return {};
    }
    Program program{glCreateProgram()};
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glLinkProgram(program.id);
    // Shaders attached to a program are only flagged here; GL frees them once the program itself
    // goes, so nothing else has to remember them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program.id, message.size(), nullptr, message.data());
        *error = std::string("shaders do not link: ") + message.data();
        glDeleteProgram(program.id);
        return {};
    }
    program.viewProjection = glGetUniformLocation(program.id, "u_viewProjection");
    program.tint = glGetUniformLocation(program.id, "u_tint");
    program.greyscale = glGetUniformLocation(program.id, "u_greyscale");
    // glUniform1i writes to the program in use, so this must come before the loop. Sampler i then
    // reads texture unit i for good, which is why DrawPass binds a batch's slot i to unit i. A
    // program with one sampler has no `u_textures[1]` and beyond, and those names are skipped.
    glUseProgram(program.id);
    for (int i = 0; i < DrawList::kMaxTexturesPerBatch; ++i) {
        std::string name = "u_textures[" + std::to_string(i) + "]";
        if (GLint location = glGetUniformLocation(program.id, name.c_str()); location >= 0)
            glUniform1i(location, i);
    }
    return program;
}

/// A graphics card blends two mipmap levels for free; a software rasteriser would fetch every texel twice, so
/// it takes the nearer level, which costs a shrinking sprite a barely seen step between sizes.
void SetSampling(GLuint texture, bool mipmaps, TextureWrap wrap, bool software) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter for shrinking expects mipmaps, and a texture with a single level would
    // then count as incomplete and sample as black, so the filter is set even when there are none.
    const GLint shrunk = !mipmaps ? GL_LINEAR : software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

// One slot of the texture table. It has no destructor, so copies and moves of it are harmless, and
// Destroy or the renderer's destructor must delete the GL objects. `id` 0 means the slot is empty:
// destroyed, or still waiting for its first draw. Only render targets have a framebuffer and a
// depth-stencil buffer.
struct GlRenderer::Texture {
    GLuint id = 0;
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Rgba8Premultiplied;
    bool mipmaps = false;
    // True from the moment the smaller levels are out of date until Flush builds them or
    // SetMipmapLevels supplies them.
    bool mipmapsPending = false;
    // This slot's share of `_textureBytes`; the two must change together, or the total drifts when
    // the texture is destroyed.
    std::size_t bytes = 0;
};

// Owns the shader programs and the one vertex array with its two buffers. Its destructor calls GL,
// so the context must outlive it.
struct GlRenderer::Programs {
    static constexpr std::size_t kMaterials = 3;
    /// Indexed by Material, first those sampling one texture, then those choosing among eight.
    std::array<Program, 2 * kMaterials> byMaterial;
    // DistanceText is 1, so a batch with one texture takes program 1 and a batch with three takes
    // 1 + 3 = 4. A batch without textures uses the single-texture program too.
    [[nodiscard]] const Program& For(Material material, int textureCount) const {
        return byMaterial[static_cast<std::size_t>(material) + (textureCount > 1 ? kMaterials : 0)];
    }
    // Remembers the attribute layout and which index buffer is bound, so binding it is enough to
    // prepare for drawing.
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    /// The buffers' sizes in bytes, where they are kept from frame to frame.
    std::size_t vertexCapacity = 0;
    // Upload reads and raises the capacities only with a software rasteriser; on a graphics card
    // they stay 0.
    std::size_t indexCapacity = 0;

    ~Programs() {
        for (const Program& p : byMaterial) glDeleteProgram(p.id);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }
};

GlRenderer::GlRenderer() = default;

// GL ignores the name 0 when deleting, so empty slots and plain textures need no test. The
// programs and the canvas free themselves after this body, so the context must still be current
// then.
GlRenderer::~GlRenderer() {
    for (const Texture& t : _textures) {
        glDeleteTextures(1, &t.id);
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.depthStencil);
    }
}

// Returns null if a program fails to build; the reason is logged and, if `error` is given, copied
// there. Programs built before the failure are freed with the half-made renderer.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->_programs = std::make_unique<Programs>();
    Programs& p = *renderer->_programs;
    std::string reason;
    const char* mains[] = {kSpriteMain, kDistanceTextMain, kMaskMain};
    for (std::size_t m = 0; m < p.byMaterial.size(); ++m) {
        // The order has to agree with Programs::For and with the values of Material. For m = 4
        // this picks the many-texture sampling and `mains[1]`, the distance text.
        p.byMaterial[m] = LinkProgram(m < Programs::kMaterials ? kSampleOne : kSampleAny,
                                      mains[m % Programs::kMaterials], &reason);
        if (!p.byMaterial[m].id) {
            log::Error("Renderer: {}", reason);
            if (error) *error = reason;
            return nullptr;
        }
    }

    // A software rasteriser pays for every texture a call may choose among on every pixel; a graphics card
    // pays for every call.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, for instance without a current context; the empty name matches
    // no word below and so counts as a graphics card.
    const std::string_view device = name ? name : "";
    // Drivers add versions and other details to the name, so the words are searched for anywhere
    // in it, with their case as written.
    const bool software = std::ranges::any_of(
        std::array<std::string_view, 4>{"llvmpipe", "softpipe", "SwiftShader", "Software"},
        [&](std::string_view word) { return device.find(word) != std::string_view::npos; });
    renderer->_software = software;
    renderer->SetCutDrawsToChanges(software);
    // With one texture a batch, Programs::For picks from the first half of the table, whose
    // shaders have no chain of slots to walk.
    renderer->_drawList.SetTexturesPerBatch(software ? 1 : DrawList::kMaxTexturesPerBatch);
    log::Info("Renderer: {}, {} texture{} a call", device, renderer->_drawList.TexturesPerBatch(),
              software ? "" : "s");

    glGenVertexArrays(1, &p.vertexArray);
    glGenBuffers(1, &p.vertexBuffer);
    glGenBuffers(1, &p.indexBuffer);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // setup that follow. Each attribute also captures the array buffer bound at the time of its
    // call.
    glBindVertexArray(p.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, p.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.indexBuffer);
    using V = DrawList::GpuVertex;
    // GL takes offsets into the bound buffer disguised as pointers.
    auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0, matching the layout
    // PackPremultiplied writes.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, outlineColor)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, outlineWidth)));
    glEnableVertexAttribArray(5);
    glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, sizeof(V), at(offsetof(V, textureSlot)));
    glBindVertexArray(0);

    // Texture 0 is one white pixel, so untextured shapes batch with everything else.
    TextureId white = renderer->Create(1, 1, PixelFormat::Rgba8Premultiplied, false);
    const std::uint8_t pixel[] = {255, 255, 255, 255};
    renderer->Update(white, 0, 0, 1, 1, pixel);
    return renderer;
}

// Appends a slot and returns its index as the id. Slots are not reused, so an old id cannot come
// to mean another texture. Growing the vector may move it, so pointers from Find do not survive
// this call.
TextureId GlRenderer::Add(Texture texture) {
    _textureBytes += texture.bytes;
    _textures.push_back(texture);
    return static_cast<TextureId>(_textures.size() - 1);
}

// Null covers three cases alike: an id out of range, a destroyed texture, and one from
// CreateWhenDrawn whose picture has not been made.
GlRenderer::Texture* GlRenderer::Find(TextureId texture) {
    if (texture >= _textures.size() || !_textures[texture].id) return nullptr;
    return &_textures[texture];
}

const GlRenderer::Texture* GlRenderer::Find(TextureId texture) const {
    if (texture >= _textures.size() || !_textures[texture].id) return nullptr;
    return &_textures[texture];
}

// Reserves storage without filling it; the pixels are unspecified until Update writes them. A size
// GL cannot take gives 0, the id of the white pixel, so drawing with the result is harmless and
// shows white.
TextureId GlRenderer::Create(int width, int height, PixelFormat format, bool mipmaps) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        log::Error("Texture of {}x{} cannot be made (limit {})", width, height, maxSize);
        return 0;
    }
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.format = format;
    texture.mipmaps = mipmaps;
    // Mipmaps are counted from the start, although their levels are built later.
    texture.bytes = TextureByteSize(width, height, format, mipmaps);
    glGenTextures(1, &texture.id);
    SetSampling(texture.id, mipmaps, TextureWrap::Clamp, _software);
    if (format == PixelFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Read as premultiplied white of that coverage, so an alpha texture draws like any sprite.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // The filter chosen above wants all levels, and without them the texture would sample as
    // black. So it is queued at once, even if no Update ever comes.
    texture.mipmapsPending = mipmaps;
    TextureId id = Add(texture);
    if (mipmaps) _mipmapsToBuild.push_back(id);
    return id;
}

// Makes an ordinary texture and attaches it to a framebuffer, with a depth-stencil buffer so that
// masks work inside the target as well. Returns 0 if the texture or the framebuffer cannot be
// made.
TextureId GlRenderer::CreateRenderTarget(int width, int height) {
    TextureId id = Create(width, height, PixelFormat::Rgba8Premultiplied, false);
    // The pointer is taken after Create, whose Add may have moved the table.
    Texture* texture = Find(id);
    if (!texture) return 0;
    // Swaps the plain texture's size in the total for the larger one of a render target. Both
    // lines are needed, since Destroy later subtracts `bytes`.
    _textureBytes += RenderTargetByteSize(width, height) - texture->bytes;
    texture->bytes = RenderTargetByteSize(width, height);
    glGenRenderbuffers(1, &texture->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, texture->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &texture->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              texture->depthStencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("Render target of {}x{} is incomplete ({:#x})", width, height, status);
        // Frees the framebuffer and the depth-stencil buffer along with the texture, and takes the
        // bytes back out of the total.
        Destroy(id);
        return 0;
    }
    // Starts transparent rather than with whatever the driver left in the memory.
    glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return id;
}

// Replaces a rectangle of the top level with tightly packed rows. A rectangle that does not fit is
// refused whole, not clipped: on a texture 64 wide, x = 60 with width 4 passes and width 5 does
// not. An unknown id is ignored without a message.
void GlRenderer::Update(TextureId id, int x, int y, int width, int height,
                        std::span<const std::uint8_t> pixels) {
    Texture* texture = Find(id);
    if (!texture) return;
    std::size_t pixelSize = texture->format == PixelFormat::Alpha8 ? 1 : 4;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > texture->width ||
        y + height > texture->height ||
        pixels.size() < static_cast<std::size_t>(width) * height * pixelSize) {
        log::Error("Texture {} update of {}x{} at {},{} does not fit its {}x{} or its {} bytes", id, width,
                   height, x, y, texture->width, texture->height, pixels.size());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture->id);
    // GL assumes by default that rows start at multiples of four bytes. An Alpha8 update 3 pixels
    // wide has rows of 3 bytes, and every row after the first would be read from the wrong place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = texture->format == PixelFormat::Alpha8 ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels.data());
    NoteChanged(id);
    // Mipmaps are rebuilt once before the next frame draws, however many updates come first.
    if (texture->mipmaps && !texture->mipmapsPending) {
        texture->mipmapsPending = true;
        _mipmapsToBuild.push_back(id);
    }
}

// Takes ready-made smaller levels in place of generated ones; `levels` starts at level 1, not at
// the full-size picture. A texture of 8x4 needs 4x2, 2x1 and 1x1. A later Update marks the mipmaps
// stale again and Flush then generates them over these, so the full-size pixels should come first.
void GlRenderer::SetMipmapLevels(TextureId id, std::span<const Bitmap> levels) {
    Texture* texture = Find(id);
    if (!texture || !texture->mipmaps || texture->format != PixelFormat::Rgba8Premultiplied || levels.empty())
        return;
    // Each level must be exactly half the one above, down to 1x1, or the texture is incomplete.
    int width = texture->width, height = texture->height;
    // All levels are checked before any is uploaded, so a refused set leaves the texture as it
    // was, with its generated mipmaps still to come if they were pending.
    for (const Bitmap& level : levels) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        if (level.width != width || level.height != height ||
            level.pixels.size() < static_cast<std::size_t>(width) * height * 4) {
            log::Error("Texture {} was given mipmaps that do not fit its {}x{}", id, texture->width,
                       texture->height);
            return;
        }
    }
    // The sizes were right as far as they went, but the chain stopped before 1x1.
    if (width != 1 || height != 1) {
        log::Error("Texture {} was given too few mipmaps for its {}x{}", id, texture->width, texture->height);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Bitmap& level = levels[i];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, level.width, level.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    }
    // The id may still be queued in `_mipmapsToBuild`; with the flag down, Flush passes over it
    // and keeps these levels.
    texture->mipmapsPending = false;
    NoteChanged(id);
}

// Hands out an id at once and leaves the picture until a batch first uses it. Until then the slot
// is empty: Size gives 0x0, and Update does nothing.
TextureId GlRenderer::CreateWhenDrawn(MakePicture make, bool mipmaps, TextureWrap wrap) {
    const TextureId id = Add(Texture{});
    _whenDrawn.emplace(id, WhenDrawn{std::move(make), mipmaps, wrap});
    return id;
}

// Needs the batches that Build makes, and must run before Flush builds mipmaps, since it can add
// to that queue.
void GlRenderer::MakeFirstDrawnTextures() {
    if (_whenDrawn.empty()) return;
    for (const DrawList::Batch& batch : _drawList.Batches()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            const TextureId id = batch.textures[static_cast<std::size_t>(slot)];
            const auto waiting = _whenDrawn.find(id);
            if (waiting == _whenDrawn.end()) continue;
            // The entry is taken out before `make` runs, so a picture that cannot be made is tried
            // once rather than on every frame, and no iterator is held while foreign code runs.
            // The slot then stays empty and draws as white.
            const WhenDrawn made = std::move(waiting->second);
            _whenDrawn.erase(waiting);
            const std::optional<Bitmap> picture = made.make();
            if (!picture) continue;
            // Uploaded under a new id, then moved into the slot the draws already name.
            const TextureId uploaded = UploadTexture(*picture, *this, made.mipmaps, made.wrap);
            if (uploaded == 0) continue;
            // The exchange leaves the temporary slot empty, so the GL texture has one owner, and
            // its bytes stay counted once because they travel with the record. The table is
            // indexed afresh here, as the upload may have moved it.
            _textures[id] = std::exchange(_textures[uploaded], Texture{});
            // Any entry queued under the temporary id now finds an empty slot, so the mipmaps have
            // to be queued again under the id that kept the texture.
            if (_textures[id].mipmapsPending) _mipmapsToBuild.push_back(id);
            NoteChanged(id);
        }
    }
}

// Frees the texture but keeps its slot, so draws that still name the id fall back to white.
// Texture 0 is refused because it is that white, used throughout the renderer.
void GlRenderer::Destroy(TextureId id) {
    // This comes before Find, which sees a texture still waiting for its first draw as missing and
    // would end the method with the picture still pending.
    _whenDrawn.erase(id);
    Texture* texture = Find(id);
    if (!texture || id == 0) return;
    glDeleteTextures(1, &texture->id);
    glDeleteFramebuffers(1, &texture->framebuffer);
    glDeleteRenderbuffers(1, &texture->depthStencil);
    _textureBytes -= texture->bytes;
    *texture = {};
    NoteChanged(id);
}

// Gives 0x0 for an id without a texture, so callers that divide by the size must check for it.
Vec2 GlRenderer::Size(TextureId id) const {
    const Texture* texture = Find(id);
    return texture ? Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height))
                   : Vec2(0, 0);
}

// The pixels stay the same, but draws reaching past the texture's edge look different, so it is
// noted as changed.
void GlRenderer::SetWrap(TextureId id, TextureWrap wrap) {
    if (Texture* texture = Find(id)) SetSampling(texture->id, texture->mipmaps, wrap, _software);
    NoteChanged(id);
}

// Condenses what affects the screen as a whole, rather than a single draw, into one number for the
// comparison in Flush: size, colour filter and the screen cameras. Cameras drawing into textures
// are left out, since Flush notes their targets as changed.
std::uint64_t GlRenderer::Setup() const {
    FrameHash hash;
    hash.Value(_screenSize.x);
    hash.Value(_screenSize.y);
    hash.Value(_filter.tint.r);
    hash.Value(_filter.tint.g);
    hash.Value(_filter.tint.b);
    hash.Value(_filter.greyscale);
    for (const DrawList::Pass& pass : _drawList.Passes()) {
        const CameraView& camera = pass.camera;
        if (camera.target != 0) continue;
        // Hashed as raw bytes because FrameHash::Value accepts only types without padding or
        // single floats, and a matrix of floats is neither.
        hash.Bytes(&camera.viewProjection, sizeof camera.viewProjection);
        for (float value :
             {camera.viewport.x, camera.viewport.y, camera.viewport.width, camera.viewport.height,
              camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a})
            hash.Value(value);
        hash.Value(static_cast<std::uint32_t>(camera.clear));
    }
    return hash.Result();
}

// The first screen pass alone decides, as it is the one that meets the old picture. It must clear
// with an opaque colour over the whole screen; a viewport without width or height counts as whole.
// With no screen pass the answer is false.
bool GlRenderer::RepaintsWholeScreen() const {
    // A frame that draws over what the screen held is not the same picture twice: half-clear sprites pile up.
    for (const DrawList::Pass& pass : _drawList.Passes()) {
        if (pass.camera.target != 0) continue;
        const Rect& viewport = pass.camera.viewport;
        const bool whole =
            viewport.width <= 0 || viewport.height <= 0 ||
            (viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= float(_screenSize.x) &&
             viewport.y + viewport.height >= float(_screenSize.y));
        return pass.camera.clear && pass.camera.clearColor.a >= 1 && whole;
    }
    return false;
}

// Copies the indices of draws that touch a changed region into `_culled` and points each batch's
// call at its share. Vertices are left where they are, so the indices stay valid unaltered. The
// returned span views `_culled` and lasts until that is next changed.
std::span<const std::uint32_t> GlRenderer::CullUnchanged() {
    const auto all = _drawList.Indices();
    const auto footprints = _drawList.Footprints();
    const auto pieces = _drawList.Pieces();
    const auto ranges = _drawList.DrawRanges();
    const auto batches = _drawList.Batches();
    _culled.clear();
    _calls.assign(batches.size(), {});
    auto keep = [&](std::uint32_t first, std::uint32_t count) {
        _culled.insert(_culled.end(), all.begin() + first, all.begin() + first + count);
    };
    for (const DrawList::Pass& pass : _drawList.Passes()) {
        const PixelRect viewport = ViewportPixels(pass.camera, _screenSize);
        for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
            const DrawList::Batch& batch = batches[b];
            const auto start = static_cast<std::uint32_t>(_culled.size());
            if (pass.camera.target != 0) {
                // The changed regions are measured on the screen and say nothing about a texture's
                // pixels, so passes into textures keep all their draws.
                keep(batch.firstIndex, batch.indexCount);
            } else {
                for (std::uint32_t r = batch.firstRange; r < batch.firstRange + batch.commandCount; ++r) {
                    const DrawList::DrawRange& range = ranges[r];
                    const DrawList::Footprint& draw = footprints[range.footprint];
                    // A draw made purely of quads is culled quad by quad: with 3 pieces it has 18
                    // indices, and piece 2 owns the six from `firstIndex + 12`. Any other draw is
                    // kept or dropped whole by its bounds.
                    if (draw.pieceCount > 0 && range.indexCount == draw.pieceCount * 6) {
                        for (std::uint32_t q = 0; q < draw.pieceCount; ++q)
                            if (_damage.Touches(ToPixels(pieces[draw.firstPiece + q], viewport)))
                                keep(range.firstIndex + q * 6, 6);
                    } else if (_damage.Touches(ToPixels(draw.bounds, viewport))) {
                        keep(range.firstIndex, range.indexCount);
                    }
                }
            }
            // Calls share their index with the batches. One whose draws were all dropped gets a
            // count of 0, which DrawPass skips.
            _calls[b] = {start, static_cast<std::uint32_t>(_culled.size()) - start, batch.firstVertex,
                         batch.vertexCount};
        }
    }
    return _culled;
}

// Draws `count` quads from those Flush appended behind the frame's geometry, six indices each,
// starting at `firstIndex` in the shared index buffer. Their corners are already in clip space,
// hence the identity matrix. The vertex array must be bound and both uploads done.
void GlRenderer::DrawQuads(std::uint32_t firstIndex, std::uint32_t count, const ColorFilter& filter) {
    // Besides saving a call, this keeps the end of the vertex range below from wrapping round when
    // no quads were made.
    if (count == 0) return;
    const Program& program = _programs->For(Material::Sprite, 1);
    glUseProgram(program.id);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(identity));
    glUniform3f(program.tint, filter.tint.r, filter.tint.g, filter.tint.b);
    glUniform1f(program.greyscale, filter.greyscale);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _textures[0].id);
    const auto firstVertex = _frameVertices;
    glDrawRangeElements(GL_TRIANGLES, firstVertex,
                        firstVertex + static_cast<std::uint32_t>(_quadVertices.size()) - 1,
                        static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
                            static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
}

// The off-screen picture of the window. A window's own buffer may hold anything after it has been
// shown, whereas this keeps its pixels, so a frame can repaint just a part. The stencil serves the
// masks, the depth the limit to changed regions.
struct GlRenderer::Canvas {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depthStencil = 0;
    glm::ivec2 size{0, 0};

    ~Canvas() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depthStencil);
    }
};

// Makes the canvas on first use and again whenever the screen's size changes. It is stored in
// `_canvas` only once complete, so after a failure the pointer is null and the next frame tries
// again.
bool GlRenderer::PrepareCanvas() {
    if (_canvas && _canvas->size == _screenSize) return true;
    _canvas.reset();
    auto canvas = std::make_unique<Canvas>();
    canvas->size = _screenSize;
    glGenFramebuffers(1, &canvas->framebuffer);
    glGenRenderbuffers(1, &canvas->color);
    glGenRenderbuffers(1, &canvas->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas->color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _screenSize.x, _screenSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _screenSize.x, _screenSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvas->color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              canvas->depthStencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        log::Error("Renderer: the screen's canvas of {}x{} is incomplete ({:#x})", _screenSize.x,
                   _screenSize.y, status);
        return false;
    }
    // Clears obey the scissor, so a leftover one would leave part of the new canvas undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _canvas = std::move(canvas);
    // The new canvas holds nothing of the last frame, so comparing with that frame would leave
    // black where nothing changed.
    _damage.Forget();
    return true;
}

// Source and destination have the same size, so this copies pixel for pixel. The scissor would cut
// a blit as well, and switching it off here also leaves it off for clears between frames, such as
// the one in CreateRenderTarget.
void GlRenderer::ShowCanvas() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _canvas->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _screenSize.x, _screenSize.y, 0, 0, _screenSize.x, _screenSize.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the collected frame and empties the list on every way out. The order of the first steps
// matters: Build yields the batches, these call for late textures, and those may want mipmaps, all
// before the comparison sees which textures changed.
void GlRenderer::Flush() {
    _drawList.Build();
    MakeFirstDrawnTextures();
    for (TextureId id : _mipmapsToBuild) {
        // An id may be queued twice, or its texture destroyed or given ready-made levels since;
        // the flag makes sure the levels are built once at most.
        if (Texture* texture = Find(id); texture && texture->mipmapsPending) {
            glBindTexture(GL_TEXTURE_2D, texture->id);
            glGenerateMipmap(GL_TEXTURE_2D);
            texture->mipmapsPending = false;
        }
    }
    _mipmapsToBuild.clear();
    if (!PrepareCanvas()) {
        _drawList.Clear();
        return;
    }

    // A camera drawing into a texture changes it, and whatever samples it, every time it draws.
    for (const DrawList::Pass& pass : _drawList.Passes())
        if (pass.camera.target != 0) NoteChanged(pass.camera.target);
    // A frame that draws over what the canvas held is not the same picture twice: half-clear sprites pile up.
    if (!_onlyChanges || !RepaintsWholeScreen()) _damage.Forget();
    // An empty result means the screen would look the same. `_changedTextures` has to be passed
    // before it is emptied below, because a draw with the same command looks different once its
    // texture has changed.
    const auto regions = _damage.Compare(_drawList, _screenSize, Setup(), _changedTextures);
    const bool empty = _drawList.Batches().empty() &&
                       std::none_of(_drawList.Passes().begin(), _drawList.Passes().end(),
                                    [](const DrawList::Pass& pass) { return pass.camera.clear; });
    _changedTextures.clear();
    if (_skipUnchanged && (regions.empty() || empty)) {
        // A frame that neither clears nor draws would show the window's leftovers at best.
        _drewLastFrame = false;
        _drawList.Clear();
        return;
    }
    _drewLastFrame = true;
    _pixelsDrawn = 0;
    for (const PixelRect& region : regions) _pixelsDrawn += region.Area();

    // Drawing only the changes, the draws are either cut to the regions beforehand, or the regions go into
    // the depth buffer as the one depth the draws' fixed depth passes against, so that the rest of the
    // canvas keeps what it had; the regions and the cameras' clears are drawn as quads, since a clear ignores
    // the depth test.
    const bool whole =
        regions.size() == 1 && regions.front() == PixelRect{0, 0, _screenSize.x, _screenSize.y};
    // No regions at all is not a partial frame: with skipping turned off, the canvas is then
    // simply shown again.
    _partial = !regions.empty() && !whole;
    // Clip is tried only when cutting is turned on; if it returns false, the frame falls back to
    // the depth mask. At most one of `cut` and `_masked` is true.
    const bool cut = _partial && _cutToChanges && _clipper.Clip(_drawList, _screenSize, _damage);
    _masked = _partial && !cut;
    std::span<const DrawList::GpuVertex> vertices = _drawList.Vertices();
    std::span<const std::uint32_t> indices = _drawList.Indices();
    // Whichever way the geometry is chosen, `_calls` ends up with one entry for each batch, which
    // DrawPass looks up by the batch's index.
    if (cut) {
        vertices = _clipper.Vertices();
        indices = _clipper.Indices();
        _calls.assign(_clipper.Calls().begin(), _clipper.Calls().end());
    } else if (_masked) {
        indices = CullUnchanged();
    } else {
        _calls.clear();
        for (const DrawList::Batch& batch : _drawList.Batches())
            _calls.push_back({batch.firstIndex, batch.indexCount, batch.firstVertex, batch.vertexCount});
    }
    // The quads go behind the frame's own data in the same buffers. After 400 vertices and 600
    // indices, the first quad has vertices 400 to 403 and indices 600 to 605.
    _frameVertices = static_cast<std::uint32_t>(vertices.size());
    _quadVertices.clear();
    _quadIndices.clear();
    _clearQuads.assign(_drawList.Passes().size(), {});
    const auto firstQuadVertex = _frameVertices;
    const auto firstQuadIndex = static_cast<std::uint32_t>(indices.size());
    // Turns a pixel rectangle, counted from the top left, into clip space, where y points up. On
    // an 800x600 screen, x 200, y 150, 400 wide and 300 high becomes left -0.5, right 0.5, top
    // 0.5, bottom -0.5.
    auto quad = [&](const PixelRect& r, std::uint32_t color) {
        const float w = float(_screenSize.x), h = float(_screenSize.y);
        const float left = float(r.x) / w * 2 - 1, right = float(r.x + r.width) / w * 2 - 1;
        const float top = 1 - float(r.y) / h * 2, bottom = 1 - float(r.y + r.height) / h * 2;
        const auto base = firstQuadVertex + static_cast<std::uint32_t>(_quadVertices.size());
        for (const Vec2 corner : {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}})
            _quadVertices.push_back({corner, {0, 0}, color, 0, 0, 0});
        _quadIndices.insert(_quadIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    if (_partial) {
        // The region quads must come first, one for each region: the depth mask below draws
        // exactly `regions.size()` quads from `firstQuadIndex`.
        if (_masked)
            for (const PixelRect& region : regions) quad(region, 0xFFFFFFFFu);
        for (std::size_t i = 0; i < _drawList.Passes().size(); ++i) {
            const CameraView& camera = _drawList.Passes()[i].camera;
            if (camera.target != 0 || !camera.clear) continue;
            // The clear covers only the changed regions: elsewhere the depth test would refuse it anyway.
            _clearQuads[i].firstIndex = firstQuadIndex + static_cast<std::uint32_t>(_quadIndices.size());
            const PixelRect viewport = ViewportPixels(camera, _screenSize);
            for (const PixelRect& region : regions) {
                // A camera's clear must stay within its viewport as well as within the regions, so
                // a region can yield no quad for it.
                if (const PixelRect part = Intersect(viewport, region); !part.Empty()) {
                    quad(part, camera.clearColor.PackPremultiplied());
                    ++_clearQuads[i].count;
                }
            }
        }
    }

    Programs& p = *_programs;
    // The index buffer binding belongs to the vertex array, so that must be bound before Upload
    // binds the buffer.
    glBindVertexArray(p.vertexArray);
    using Vertex = DrawList::GpuVertex;
    Upload(GL_ARRAY_BUFFER, p.vertexBuffer, p.vertexCapacity, std::as_bytes(vertices),
           std::as_bytes(std::span<const Vertex>(_quadVertices)));
    Upload(GL_ELEMENT_ARRAY_BUFFER, p.indexBuffer, p.indexCapacity, std::as_bytes(indices),
           std::as_bytes(std::span<const std::uint32_t>(_quadIndices)));

    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and what lies beneath is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _drawCalls = 0;
    // Render targets first: nothing they show depends on the screen.
    for (const DrawList::Pass& pass : _drawList.Passes())
        if (pass.camera.target != 0) DrawPass(pass, {});
    if (_masked) {
        glBindFramebuffer(GL_FRAMEBUFFER, _canvas->framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        // Depth writes must be on both for the clear and for the quads that follow.
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        // Every depth is mapped to 0, so the quads stamp 0 into the changed regions while the rest
        // keeps the cleared 1. Colour is off, so the canvas shows nothing of them.
        glDepthRangef(0, 0);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glViewport(0, 0, _screenSize.x, _screenSize.y);
        DrawQuads(firstQuadIndex, static_cast<std::uint32_t>(regions.size()), {});
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The draws must not write their depth: after a first sprite left 0.5 behind, a second one
        // over it would fail, as 0.5 is not greater than 0.5.
        glDepthMask(GL_FALSE);
        // All draws now have depth 0.5 whatever their camera gives them. Inside the regions 0.5 >
        // 0 passes; elsewhere 0.5 > 1 fails and the canvas keeps its pixels.
        glDepthRangef(0.5f, 0.5f);
        glDepthFunc(GL_GREATER);
    }
    // Without regions the passes must be left out here, because DrawPass takes an empty span to
    // mean the whole viewport.
    if (!regions.empty())
        for (const DrawList::Pass& pass : _drawList.Passes())
            if (pass.camera.target == 0) DrawPass(pass, regions);
    // Puts the depth state back to GL's defaults, as the render targets of the next frame are
    // drawn before any mask is set up.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    _masked = false;
    _partial = false;

    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ShowCanvas();
    glBindVertexArray(0);
    _drawList.Clear();
}

// Puts `first` and `second` back to back into one buffer, the frame's geometry and then the quads.
// `capacity` is the caller's record for this buffer and is updated in place.
void GlRenderer::Upload(GLenum target, GLuint buffer, std::size_t& capacity, std::span<const std::byte> first,
                        std::span<const std::byte> second) {
    glBindBuffer(target, buffer);
    const std::size_t size = first.size() + second.size();
    if (!_software) {
        // Fresh storage every frame, so the graphics card need not wait for the previous frame's draws.
        glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
    } else if (size > capacity) {
        // A software rasteriser has finished with the last frame by the time it is shown; fresh storage
        // would only be memory mapped, touched and given back on every frame. It grows by half, so a frame
        // a little busier than the last does not make it anew.
        capacity = size + size / 2;
        // A frame of 1000 bytes reserves 1500, so later ones up to that size reuse the storage.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(first.size()), first.data());
    glBufferSubData(target, static_cast<GLintptr>(first.size()), static_cast<GLsizeiptr>(second.size()),
                    second.data());
}

// Draws one camera's batches, into its texture or the canvas. `regions` limits a screen pass to
// what changed; an empty span draws the whole viewport. The pass must be the element held by the
// draw list, not a copy, since its address gives its index.
void GlRenderer::DrawPass(const DrawList::Pass& pass, std::span<const PixelRect> regions) {
    const CameraView& camera = pass.camera;
    glm::mat4 viewProjection = camera.viewProjection;
    ColorFilter filter = _filter;
    glm::ivec2 targetSize = _screenSize;
    if (camera.target != 0) {
        const Texture* target = Find(camera.target);
        if (!target || !target->framebuffer) {
            log::Warning("Camera draws into texture {}, which is not a render target; skipped",
                         camera.target);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        targetSize = {target->width, target->height};
        // Flipped so the target's rows run top-down like an image's, and it samples like one.
        viewProjection = glm::mat4(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) * viewProjection;
        // The filter is for the screen. Applied here too, it would count twice once the target's
        // texture is drawn there.
        filter = {};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _canvas->framebuffer);
    }

    // The camera's viewport runs from the top; GL's from the bottom.
    const PixelRect viewport = ViewportPixels(camera, targetSize);
    // On a target 600 high, a viewport 200 high starting 100 from the top begins at 600 - 100 -
    // 200 = 300 in GL's terms.
    glViewport(viewport.x, targetSize.y - viewport.y - viewport.height, viewport.width, viewport.height);
    // GL has a single scissor rectangle, so the regions are folded into one. Pixels inside it but
    // outside the regions are kept by the depth mask or by the cut geometry.
    PixelRect changed = regions.empty() ? viewport : regions.front();
    for (const PixelRect& region : regions) changed = Join(changed, region);
    const PixelRect scissor = Intersect(viewport, changed);
    if (scissor.Empty()) return;
    auto clip = [&](const PixelRect& rect) {
        glScissor(rect.x, targetSize.y - rect.y - rect.height, rect.width, rect.height);
    };
    clip(scissor);
    glEnable(GL_SCISSOR_TEST);

    GLbitfield clear = 0;
    if (camera.clear) {
        Color c = camera.clearColor;
        float luminance = (c.r * 0.299f + c.g * 0.587f + c.b * 0.114f);
        // A GL clear bypasses the shaders, so this repeats their Filter and premultiplies by
        // alpha. Half greyscale turns red (1, 0, 0) into 0.6495 in red and 0.1495 in green and
        // blue before the tint. The two formulas must stay alike, or a cleared background would
        // differ from a sprite of the same colour.
        auto filtered = [&](float channel, float tint) {
            return (channel + (luminance - channel) * filter.greyscale) * tint * c.a;
        };
        glClearColor(filtered(c.r, filter.tint.r), filtered(c.g, filter.tint.g), filtered(c.b, filter.tint.b),
                     c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    // Starting each such pass from 0 keeps one camera's masks from showing through in the next.
    // The stencil mask applies to clears too, so it is opened first.
    if (pass.usesStencil) {
        glStencilMask(0xFF);
        glClearStencil(0);
        clear |= GL_STENCIL_BUFFER_BIT;
    }
    if (_partial && camera.target == 0) {
        // Within the changes only: the clear as a quad that replaces what was there, and the stencil whole,
        // which outside them no draw reads.
        if (clear & GL_COLOR_BUFFER_BIT) {
            // Without blending the quad replaces the old pixels even when the clear colour is not
            // opaque, just as a real clear would.
            glDisable(GL_BLEND);
            glDisable(GL_STENCIL_TEST);
            // The quads were laid out against the whole screen, so they need its viewport; the
            // camera's own is put back afterwards.
            glViewport(0, 0, targetSize.x, targetSize.y);
            const Quads quads = _clearQuads[&pass - _drawList.Passes().data()];
            DrawQuads(quads.firstIndex, quads.count, filter);
            glViewport(viewport.x, targetSize.y - viewport.y - viewport.height, viewport.width,
                       viewport.height);
            glEnable(GL_BLEND);
        }
        if (clear & GL_STENCIL_BUFFER_BIT) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        }
    } else if (clear) {
        // glClear ignores the viewport but obeys the scissor, which is what keeps this within the
        // camera's area.
        glClear(clear);
    }
    // Uniforms belong to a program, so each one is given the camera's values. This has to follow
    // the clear quads, which leave the identity matrix in the sprite program.
    for (std::size_t m = 0; m < _programs->byMaterial.size(); ++m) {
        const Program& program = _programs->byMaterial[m];
        glUseProgram(program.id);
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3f(program.tint, filter.tint.r, filter.tint.g, filter.tint.b);
        glUniform1f(program.greyscale, filter.greyscale);
    }

    for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
        const DrawList::Batch& batch = _drawList.Batches()[b];
        const Call call = _calls[b];
        if (call.indexCount == 0) continue;
        // A call elsewhere on screen than the changes would only be clipped away.
        if (!regions.empty()) {
            const PixelRect area = ToPixels(batch.bounds, viewport);
            if (std::none_of(regions.begin(), regions.end(),
                             [&](const PixelRect& region) { return !Intersect(area, region).Empty(); }))
                continue;
        }
        glUseProgram(_programs->For(batch.material, batch.textureCount).id);
        // A batch without textures still gets the white pixel on unit 0, because its shader
        // samples there regardless.
        for (int slot = 0; slot < std::max(batch.textureCount, 1); ++slot) {
            const Texture* texture = slot < batch.textureCount ? Find(batch.textures[slot]) : nullptr;
            glActiveTexture(GL_TEXTURE0 + slot);
            // A destroyed texture draws as white rather than as whatever the unit held before.
            glBindTexture(GL_TEXTURE_2D, texture ? texture->id : _textures[0].id);
        }
        // A mask writes only the stencil. The middle operation applies where the depth test fails,
        // so outside the changed regions the stencil is left alone.
        if (batch.material == Material::Mask) {
            glEnable(GL_STENCIL_TEST);
            switch (batch.stencilWrite) {
                case StencilWrite::Replace:
                    glStencilFunc(GL_ALWAYS, batch.stencilRef, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                    break;
                case StencilWrite::Push:
                    // With reference 2 this raises 1 to 2 and leaves 0 alone, so an inner mask
                    // cannot reach beyond the outer one.
                    glStencilFunc(GL_EQUAL, batch.stencilRef - 1, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                    break;
                case StencilWrite::Pop:
                    // With reference 2 this lowers 2 back to 1, giving the outer mask its area
                    // back.
                    glStencilFunc(GL_EQUAL, batch.stencilRef, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
                    break;
            }
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        } else if (batch.stencilRef != 0) {
            glEnable(GL_STENCIL_TEST);
            // The sign chooses the side: 2 draws where the stencil equals 2, and -2 draws wherever
            // it does not.
            if (batch.stencilRef > 0) {
                glStencilFunc(GL_EQUAL, batch.stencilRef, 0xFF);
            } else {
                glStencilFunc(GL_NOTEQUAL, -batch.stencilRef, 0xFF);
            }
            // The operation persists from earlier mask batches, so without this an ordinary draw
            // could alter the stencil.
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        } else {
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        // GL wants the start in bytes: index 12 begins at byte 48.
        auto offset = static_cast<std::uintptr_t>(call.firstIndex) * sizeof(std::uint32_t);
        // With the range given, the driver shades only the call's own vertices.
        glDrawRangeElements(GL_TRIANGLES, call.firstVertex,
                            call.firstVertex + std::max(call.vertexCount, 1u) - 1,
                            static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // Counts the batches drawn; the quads for masks and clears are not included.
        ++_drawCalls;
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
