#include "engine/render/UiPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/ShaderProgram.h"
#include "engine/render/TextLayout.h"

namespace rg {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlyphUnit;
uniform vec2 uScreen;
out vec2 vPos;
out vec2 vUv;
out vec4 vColor;
out vec2 vGlyphUnit;
void main() {
    vPos = aPos;
    vUv = aUv;
    vColor = aColor;
    vGlyphUnit = aGlyphUnit;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Shapes are signed distance fields in pixels, so corners, circles and icons stay sharp at any
// canvas scale with one pixel of anti-aliasing, and outlines are a second threshold of the same field.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vPos;
in vec2 vUv;
in vec4 vColor;
in vec2 vGlyphUnit;
uniform int uMode;            // 0 shape, 1 glyphs, 2 glyphs in the outline colour
uniform vec4 uRect;           // x, y, width, height in framebuffer pixels, y down
uniform int uShape;
uniform float uRadius;
uniform vec4 uColor;
uniform vec4 uColor2;
uniform int uGradient;        // 0 none, 1 top to bottom, 2 left to right
uniform int uGradientPerGlyph;
uniform float uOutlineWidth;
uniform vec4 uOutlineColor;
uniform int uFillMethod;      // 0 none, 1 horizontal, 2 vertical, 3 radial
uniform float uFillAmount;
uniform int uFillOrigin;      // 0 left, 1 right, 2 bottom, 3 top
uniform int uFillClockwise;
uniform vec3 uShine;          // on, band centre across the rect (0 left .. 1 right), band width
uniform vec4 uShineColor;
uniform sampler2D uAtlas;
out vec4 fragColor;

const float TAU = 6.28318530718;

float sdBox(vec2 p, vec2 b) {
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}
float sdEllipse(vec2 p, vec2 r) {
    float k0 = length(p / r);
    if (k0 < 1e-5) return -min(r.x, r.y);
    return k0 * (k0 - 1.0) / length(p / (r * r));
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float sdBolt(vec2 p) {
    vec2 v[6] = vec2[6](vec2(0.2, 1.0), vec2(-0.55, -0.12), vec2(-0.04, -0.12),
                        vec2(-0.22, -1.0), vec2(0.56, 0.16), vec2(0.06, 0.16));
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0;
    for (int i = 0, j = 5; i < 6; j = i, i++) {
        vec2 e = v[j] - v[i];
        vec2 w = p - v[i];
        vec2 b = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        d = min(d, dot(b, b));
        bvec3 c = bvec3(p.y >= v[i].y, p.y < v[j].y, e.x * w.y > e.y * w.x);
        if (all(c) || all(not(c))) s *= -1.0;
    }
    return s * sqrt(d);
}
float sdStar(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0, 1);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float sdGear(vec2 p) {
    float sector = TAU / 8.0;
    float a = atan(p.y, p.x);
    float local = mod(a + sector * 0.5, sector) - sector * 0.5;
    vec2 q = length(p) * vec2(cos(local), sin(local));
    float teeth = sdBox(q - vec2(0.78, 0.0), vec2(0.2, 0.17));
    float body = min(length(p) - 0.64, teeth);
    return max(body, -(length(p) - 0.26));
}
float sdLock(vec2 p) {
    float body = sdBox(p - vec2(0.0, -0.32), vec2(0.62, 0.5)) - 0.08;
    float shackle = abs(length(p - vec2(0.0, 0.3)) - 0.38) - 0.11;
    shackle = p.y < 0.3 ? min(sdSegment(p, vec2(-0.38, 0.3), vec2(-0.38, 0.0)),
                              sdSegment(p, vec2(0.38, 0.3), vec2(0.38, 0.0))) - 0.11
                        : shackle;
    float hole = min(length(p - vec2(0.0, -0.22)) - 0.13, sdBox(p - vec2(0.0, -0.42), vec2(0.05, 0.16)));
    return max(min(body, shackle), -hole);
}
// Icons are drawn in a -1..1 square, y up.
float sdIcon(int shape, vec2 p) {
    if (shape == 3) return sdLock(p);
    if (shape == 4) return min(sdSegment(p, vec2(-0.62, 0.02), vec2(-0.2, -0.42)),
                               sdSegment(p, vec2(-0.2, -0.42), vec2(0.66, 0.5))) - 0.14;
    if (shape == 5) return max(length(p) - 0.9, -(abs(length(p) - 0.66) - 0.06));
    if (shape == 6) return sdBolt(p);
    if (shape == 7) return sdStar(p, 0.95, 0.45);
    if (shape == 8) return sdGear(p);
    if (shape == 9) return min(sdSegment(p, vec2(-0.62, 0.0), vec2(0.7, 0.0)),
                               min(sdSegment(p, vec2(-0.62, 0.0), vec2(-0.12, 0.52)),
                                   sdSegment(p, vec2(-0.62, 0.0), vec2(-0.12, -0.52)))) - 0.13;
    if (shape == 10) return min(sdBox(p - vec2(-0.34, 0.0), vec2(0.17, 0.72)),
                                sdBox(p - vec2(0.34, 0.0), vec2(0.17, 0.72)));
    if (shape == 11) return sdTriangle(p, vec2(-0.5, 0.78), vec2(-0.5, -0.78), vec2(0.8, 0.0));
    return min(sdSegment(p, vec2(-0.62, -0.62), vec2(0.62, 0.62)),
               sdSegment(p, vec2(-0.62, 0.62), vec2(0.62, -0.62))) - 0.14;
}
float shapeDistance(vec2 p, vec2 halfSize) {
    if (uShape == 0) return sdBox(p, halfSize);
    if (uShape == 1) {
        float r = min(uRadius, min(halfSize.x, halfSize.y));
        return sdBox(p, halfSize - vec2(r)) - r;
    }
    if (uShape == 2) return sdEllipse(p, halfSize);
    if (uShape == 13) return max(sdBox(p, halfSize), -sdEllipse(p, halfSize));
    float s = min(halfSize.x, halfSize.y);
    return sdIcon(uShape, vec2(p.x, -p.y) / s) * s;
}
// Must agree with fillCovers() in the UI module, which hit tests and describes the same fills.
bool fillShows(vec2 u) {
    if (uFillMethod == 0 || uFillAmount >= 1.0) return true;
    if (!(uFillAmount > 0.0)) return false;
    float position;
    if (uFillMethod == 1) {
        position = uFillOrigin == 1 ? 1.0 - u.x : u.x;
    } else if (uFillMethod == 2) {
        position = uFillOrigin == 3 ? u.y : 1.0 - u.y;
    } else {
        vec2 d = vec2(u.x - 0.5, 0.5 - u.y);
        if (d.x == 0.0 && d.y == 0.0) return true;
        vec2 o = uFillOrigin == 0 ? vec2(-1.0, 0.0) : uFillOrigin == 1 ? vec2(1.0, 0.0)
               : uFillOrigin == 3 ? vec2(0.0, 1.0) : vec2(0.0, -1.0);
        float ccw = atan(o.x * d.y - o.y * d.x, dot(o, d));
        if (ccw < 0.0) ccw += TAU;
        float angle = uFillClockwise != 0 ? TAU - ccw : ccw;
        if (angle >= TAU) angle -= TAU;
        position = angle / TAU;
    }
    return position < uFillAmount;
}
vec4 shade(vec4 top, vec2 u) {
    vec4 c = top;
    vec2 g = uGradientPerGlyph != 0 ? vGlyphUnit : u;
    if (uGradient == 1) c = mix(top, uColor2, clamp(g.y, 0.0, 1.0));
    if (uGradient == 2) c = mix(top, uColor2, clamp(g.x, 0.0, 1.0));
    if (uShine.x > 0.5) {
        // A slanted band reads as light sliding across glass rather than a wiper.
        float across = u.x + (0.5 - u.y) * 0.25 * uRect.w / max(uRect.z, 1.0);
        float band = clamp(1.0 - abs(across - uShine.y) / max(uShine.z * 0.5, 1e-3), 0.0, 1.0);
        c.rgb = mix(c.rgb, uShineColor.rgb, uShineColor.a * band);
    }
    return vec4(c.rgb * c.a, c.a);
}
void main() {
    vec2 u = (vPos - uRect.xy) / max(uRect.zw, vec2(1e-3));
    if (uMode != 0) {
        float coverage = texture(uAtlas, vUv).r;
        vec4 c = uMode == 2 ? vec4(uOutlineColor.rgb * uOutlineColor.a, uOutlineColor.a) : shade(vColor, u);
        fragColor = c * coverage;
        return;
    }
    if (!fillShows(u)) discard;
    vec2 halfSize = uRect.zw * 0.5;
    float d = shapeDistance(vPos - (uRect.xy + halfSize), halfSize);
    vec4 body = shade(uColor, u) * clamp(0.5 - d, 0.0, 1.0);
    vec4 outline = vec4(0.0);
    if (uOutlineWidth > 0.0) {
        outline = vec4(uOutlineColor.rgb * uOutlineColor.a, uOutlineColor.a) *
                  clamp(0.5 - (d - uOutlineWidth), 0.0, 1.0);
    }
    fragColor = body + outline * (1.0 - body.a);
}
)";

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec2 glyphUnit;  // 0..1 across the quad, for gradients that span each glyph
};

void pushQuad(std::vector<UiVertex>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
              glm::vec4 color) {
    const UiVertex a{p0, uv0, color, {0, 0}}, b{{p1.x, p0.y}, {uv1.x, uv0.y}, color, {1, 0}},
        c{p1, uv1, color, {1, 1}}, d{{p0.x, p1.y}, {uv0.x, uv1.y}, color, {0, 1}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

UiRect scaled(const UiRect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

UiRect intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

std::unique_ptr<UiPass> UiPass::create(std::string& error) {
    std::unique_ptr<UiPass> pass(new UiPass());
    pass->program_ = ShaderProgram::compile("UI", kVertexShader, kFragmentShader, error);
    if (!pass->program_) return nullptr;
    glGenVertexArrays(1, &pass->vao_);
    glGenBuffers(1, &pass->vbo_);
    glBindVertexArray(pass->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, glyphUnit)));
    glBindVertexArray(0);

    glGenTextures(1, &pass->atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, pass->atlasTexture_);
    const int page = pass->atlas_.pageSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page, page, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return pass;
}

UiPass::~UiPass() {
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiPass::draw(const UiDrawList& list, glm::ivec2 framebuffer) {
    drawCalls_ = 0;
    if (list.commands.empty() || framebuffer.x <= 0 || framebuffer.y <= 0) return;
    framebuffer_ = framebuffer;
    // One factor for both axes: the list was laid out for a window of the same shape.
    const float scale = static_cast<float>(framebuffer.x) / static_cast<float>(std::max(list.screenWidth, 1));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use();
    glUniform2f(program_->uniform("uScreen"), static_cast<float>(framebuffer.x),
                static_cast<float>(framebuffer.y));
    glUniform1i(program_->uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    for (const UiDrawCommand& command : list.commands) {
        if (const auto* shape = std::get_if<UiShapeCommand>(&command)) {
            drawShape(*shape, scale);
        } else {
            drawText(std::get<UiTextCommand>(command), scale);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

bool UiPass::applyClip(bool clipped, const UiRect& clip, float scale) {
    if (!clipped) {
        glDisable(GL_SCISSOR_TEST);
        return true;
    }
    const UiRect r = scaled(clip, scale);
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
    if (x1 <= x0 || y1 <= y0) return false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, framebuffer_.y - y1, x1 - x0, y1 - y0);
    return true;
}

void UiPass::setEffects(const UiEffects& effects, const UiRect& rect, glm::vec4 color, float scale) {
    const ShaderProgram& p = *program_;
    glUniform4f(p.uniform("uRect"), rect.x, rect.y, rect.width, rect.height);
    glUniform4f(p.uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(p.uniform("uGradient"), static_cast<int>(effects.gradient));
    glUniform4f(p.uniform("uColor2"), effects.color2.r, effects.color2.g, effects.color2.b, effects.color2.a);
    glUniform1i(p.uniform("uGradientPerGlyph"), effects.gradientPerGlyph ? 1 : 0);
    glUniform1f(p.uniform("uOutlineWidth"), effects.outlineWidth * scale);
    const glm::vec4 o = effects.outlineColor;
    glUniform4f(p.uniform("uOutlineColor"), o.r, o.g, o.b, o.a);
    glUniform3f(p.uniform("uShine"), effects.shine ? 1.0f : 0.0f, effects.shinePosition, effects.shineWidth);
    const glm::vec4 s = effects.shineColor;
    glUniform4f(p.uniform("uShineColor"), s.r, s.g, s.b, s.a);
}

void UiPass::drawShape(const UiShapeCommand& shape, float scale) {
    if (shape.rect.width <= 0.0f || shape.rect.height <= 0.0f || shape.color.a <= 0.0f) {
        if (shape.effects.outlineWidth <= 0.0f || shape.effects.outlineColor.a <= 0.0f) return;
    }
    if (!applyClip(shape.clipped, shape.clip, scale)) return;
    const UiRect rect = scaled(shape.rect, scale);
    setEffects(shape.effects, rect, shape.color, scale);
    const ShaderProgram& p = *program_;
    glUniform1i(p.uniform("uMode"), 0);
    glUniform1i(p.uniform("uGradientPerGlyph"), 0);
    glUniform1i(p.uniform("uShape"), static_cast<int>(shape.shape));
    glUniform1f(p.uniform("uRadius"), shape.cornerRadius * scale);
    glUniform1i(p.uniform("uFillMethod"), static_cast<int>(shape.fillMethod));
    glUniform1f(p.uniform("uFillAmount"), shape.fillAmount);
    glUniform1i(p.uniform("uFillOrigin"), static_cast<int>(shape.fillOrigin));
    glUniform1i(p.uniform("uFillClockwise"), shape.fillClockwise ? 1 : 0);

    // The quad reaches past the rect by the outline and one pixel of anti-aliasing.
    const float margin = std::max(shape.effects.outlineWidth * scale, 0.0f) + 1.0f;
    std::vector<UiVertex> quad;
    pushQuad(quad, {rect.x - margin, rect.y - margin}, {rect.right() + margin, rect.bottom() + margin},
             {0, 0}, {0, 0}, shape.color);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(UiVertex)), quad.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    ++drawCalls_;
}

void UiPass::uploadAtlas() {
    if (atlas_.dirtyBegin() >= atlas_.dirtyEnd()) return;
    const int page = atlas_.pageSize();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas_.dirtyBegin(), page, atlas_.dirtyEnd() - atlas_.dirtyBegin(),
                    GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels().data() + static_cast<std::size_t>(atlas_.dirtyBegin()) * page);
    atlas_.markClean();
}

void UiPass::drawText(const UiTextCommand& text, float scale) {
    if (text.runs.empty()) return;
    UiRect clip = text.clip;
    bool clipped = text.clipped;
    if (text.overflow == TextOverflow::Truncate) {
        clip = clipped ? intersect(clip, text.rect) : text.rect;
        clipped = true;
    }
    if (!applyClip(clipped, clip, scale)) return;

    int fontId = 0;
    const Font* font = fonts_.font(text.bold, static_cast<int>(std::lround(text.fontSize * scale)), &fontId);
    if (font == nullptr) return;
    const UiRect rect = scaled(text.rect, scale);
    const TextBlock block = layoutText(*font, text.runs, rect, text.alignment, text.overflow);
    if (block.glyphs.empty()) return;

    // Every glyph must be in the page before any is drawn: adding one may wipe the page, and then
    // the whole text is added again to the fresh page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = atlas_.generation();
        for (const PlacedGlyph& g : block.glyphs) {
            if (atlas_.find(fontId, g.codePoint) == nullptr)
                atlas_.add(fontId, g.codePoint, font->render(g.codePoint));
        }
        if (atlas_.generation() == generation) break;
    }
    uploadAtlas();

    const float page = static_cast<float>(atlas_.pageSize());
    std::vector<UiVertex> quads;
    quads.reserve(block.glyphs.size() * 6);
    for (const PlacedGlyph& g : block.glyphs) {
        const AtlasGlyph* glyph = atlas_.find(fontId, g.codePoint);
        if (glyph == nullptr || glyph->size.x == 0) continue;
        const glm::vec2 p0 = g.pen + glm::vec2(glyph->offset);
        const glm::vec2 uv0 = glm::vec2(glyph->origin) / page;
        pushQuad(quads, p0, p0 + glm::vec2(glyph->size), uv0, uv0 + glm::vec2(glyph->size) / page, g.color);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(UiVertex)), quads.data(),
                 GL_STREAM_DRAW);
    const GLsizei count = static_cast<GLsizei>(quads.size());

    setEffects(text.effects, rect, glm::vec4(1.0f), scale);
    const ShaderProgram& p = *program_;
    glUniform1i(p.uniform("uFillMethod"), 0);
    const float outline = text.effects.outlineWidth * scale;
    if (outline > 0.0f && text.effects.outlineColor.a > 0.0f) {
        // The outline is the text itself stamped around each glyph in the outline colour.
        glUniform1i(p.uniform("uMode"), 2);
        static constexpr std::array<glm::vec2, 8> kAround = {glm::vec2{1, 0},
                                                             {-1, 0},
                                                             {0, 1},
                                                             {0, -1},
                                                             {0.7071f, 0.7071f},
                                                             {-0.7071f, 0.7071f},
                                                             {0.7071f, -0.7071f},
                                                             {-0.7071f, -0.7071f}};
        std::vector<UiVertex> shifted(quads);
        for (const glm::vec2 direction : kAround) {
            for (std::size_t i = 0; i < quads.size(); ++i)
                shifted[i].position = quads[i].position + direction * outline;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shifted.size() * sizeof(UiVertex)),
                         shifted.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, count);
            ++drawCalls_;
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(UiVertex)), quads.data(),
                     GL_STREAM_DRAW);
    }
    glUniform1i(p.uniform("uMode"), 1);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++drawCalls_;
}

}  // namespace rg
