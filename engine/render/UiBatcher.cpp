/*
 * Turns UI shape and text commands into quads, four corners each, grouped into batches that share
 * a clip and at most one picture. build() hands each command to addShape or addText with the scale
 * from list units to framebuffer pixels; both call clipTo to open or extend a batch before
 * pushQuad adds corners to it. Text first takes its layout from the cache and has its glyphs put
 * in the atlas page. Once a quad samples that page, it must not be wiped until the caller has
 * drawn.
 */
#include "engine/render/UiBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/Texture.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

namespace {

glm::u8vec4 bytes(glm::vec4 color) {
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

UiRect scaled(const UiRect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// The corners' common look: the element's rect, colours and effects.
UiVertex look(UiQuadKind kind, const UiEffects& effects, const UiRect& rect, glm::vec4 color, float scale) {
    // Position and uv are left for pushQuad, and radius, fill and picture box for the caller. The
    // rect comes in already scaled; the outline width is scaled here.
    UiVertex v;
    v.rect = {rect.x, rect.y, rect.width, rect.height};
    v.color = bytes(color);
    v.color2 = bytes(effects.color2);
    v.outlineColor = bytes(effects.outlineColor);
    v.shineColor = bytes(effects.shineColor);
    v.params.y = effects.outlineWidth * scale;
    v.params.w = effects.shinePosition;
    v.shineWidth = effects.shineWidth;
    v.kind[0] = static_cast<std::uint8_t>(kind);
    v.kind[2] = static_cast<std::uint8_t>(effects.gradient);
    v.kind[3] = static_cast<std::uint8_t>((effects.gradientPerGlyph ? kUiFlagGradientPerGlyph : 0) |
                                          (effects.shine ? kUiFlagShine : 0));
    return v;
}

}  // namespace

std::size_t UiBatcher::build(const UiDrawList& list, std::size_t first, glm::ivec2 framebuffer) {
    vertices_.clear();
    batches_.clear();
    pageUsed_ = false;
    framebuffer_ = framebuffer;
    // One factor for both axes: the list was laid out for a window of the same shape.
    const float scale = static_cast<float>(framebuffer.x) / static_cast<float>(std::max(list.screenWidth, 1));
    std::size_t next = first;
    for (; next < list.commands.size(); ++next) {
        const UiDrawCommand& command = list.commands[next];
        if (const auto* shape = std::get_if<UiShapeCommand>(&command)) {
            addShape(*shape, scale);
        } else if (!addText(std::get<UiTextCommand>(command), scale)) {
            break;
        }
    }
    // Only the last batch can be empty, because clipTo reuses an empty one before it opens
    // another.
    if (!batches_.empty() && batches_.back().quadCount == 0) batches_.pop_back();
    return next;
}

bool UiBatcher::clipTo(bool clipped, const UiRect& clip, float scale,
                       const std::shared_ptr<const Texture>& picture) {
    glm::ivec4 scissor{0};
    if (clipped) {
        const UiRect r = scaled(clip, scale);
        // Rounds outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, 11
        // pixels wide.
        const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
        if (x1 <= x0 || y1 <= y0) return false;
        // GL counts y from the bottom: in a framebuffer 1080 high, a clip from y 100 to 300 starts
        // at 780 and is 200 high.
        scissor = {x0, framebuffer_.y - y1, x1 - x0, y1 - y0};
    }
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        // A run without pictures takes one in; a run with one takes only that one.
        const bool samePicture = !picture || !last.picture || last.picture == picture;
        if (last.clipped == clipped && last.scissor == scissor && samePicture) {
            if (picture) last.picture = picture;
            return true;
        }
        // An empty batch takes the new clip and picture; its firstQuad still holds, as no quad
        // came after it.
        if (last.quadCount == 0) {
            last.clipped = clipped;
            last.scissor = scissor;
            last.picture = picture;
            return true;
        }
    }
    batches_.push_back({quadCount(), 0, clipped, scissor, picture});
    return true;
}

// Needs a batch, so clipTo must have returned true first. Corners go top left, top right, bottom
// right, bottom left, the order UiPass's indices count on.
void UiBatcher::pushQuad(const UiVertex& v, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1) {
    UiVertex corner = v;
    const glm::vec2 positions[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
    const glm::vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    for (int i = 0; i < 4; ++i) {
        corner.position = positions[i];
        corner.uv = uvs[i];
        vertices_.push_back(corner);
    }
    ++batches_.back().quadCount;
}

void UiBatcher::addShape(const UiShapeCommand& shape, float scale) {
    // A gradient may start clear and end solid (a shade at the foot of a picture).
    const bool clear = shape.color.a <= 0.0f &&
                       (shape.effects.gradient == GradientDirection::None || shape.effects.color2.a <= 0.0f);
    if (shape.rect.width <= 0.0f || shape.rect.height <= 0.0f || clear) {
        // A shape with no area or no visible colour is still drawn for the sake of a visible
        // outline.
        if (shape.effects.outlineWidth <= 0.0f || shape.effects.outlineColor.a <= 0.0f) return;
    }
    const bool pictured = shape.texture && shape.texture->ready();
    if (!clipTo(shape.clipped, shape.clip, scale, pictured ? shape.texture : nullptr)) return;
    const UiRect rect = scaled(shape.rect, scale);
    UiVertex v = look(UiQuadKind::Shape, shape.effects, rect, shape.color, scale);
    if (pictured) {
        v.kind[3] |= kUiFlagPicture;
        v.glyphBox = shape.uv;
    }
    v.params.x = shape.cornerRadius * scale;
    v.params.z = shape.fillAmount;
    v.kind[1] = static_cast<std::uint8_t>(shape.shape);
    if (shape.fillClockwise) v.kind[3] |= kUiFlagFillClockwise;
    v.fill[0] = static_cast<std::uint8_t>(shape.fillMethod);
    v.fill[1] = static_cast<std::uint8_t>(shape.fillOrigin);
    // The corners stay unturned (the shape is drawn in the rect's own frame); the vertex stage
    // turns where they land on the screen.
    const long turn = std::lround(shape.turnDegrees / 360.0f * 256.0f);
    // Wraps into 0..255, as % keeps the sign: -90 degrees gives -64 and is stored as 192; 450
    // gives 320 and is stored as 64.
    v.fill[2] = static_cast<std::uint8_t>(((turn % 256) + 256) % 256);
    // The quad reaches past the rect by the outline and one pixel of anti-aliasing.
    const float margin = std::max(shape.effects.outlineWidth * scale, 0.0f) + 1.0f;
    const glm::vec2 p0{rect.x - margin, rect.y - margin}, p1{rect.right() + margin, rect.bottom() + margin};
    if (shape.shape == ImageShape::EllipseHole) {
        pushAroundEllipse(v, p0, p1, rect, margin + 2.0f);
    } else {
        pushQuad(v, p0, p1, {0, 0}, {0, 0});
    }
}

void UiBatcher::pushAroundEllipse(const UiVertex& v, glm::vec2 p0, glm::vec2 p1, const UiRect& rect,
                                  float inset) {
    constexpr int kBands = 16;
    const glm::vec2 centre = rect.center();
    const glm::vec2 radii{rect.width * 0.5f, rect.height * 0.5f};
    for (int i = 0; i < kBands; ++i) {
        // A band's top is computed just as the bottom of the one above, so they meet without a gap
        // or an overlap that would blend twice.
        const float top = i == 0 ? p0.y : p0.y + (p1.y - p0.y) * static_cast<float>(i) / kBands;
        const float bottom = i + 1 == kBands ? p1.y : p0.y + (p1.y - p0.y) * static_cast<float>(i + 1) / kBands;
        // The band leaves out what lies `inset` inside the ellipse both across and up or down:
        // the ellipse's width where the band is farthest from the middle, that far again out.
        const float far = std::max(std::abs(top - centre.y), std::abs(bottom - centre.y)) + inset;
        // For a 200 by 200 rect without outline, p0 to p1 spans 202 and inset is 3. The band just
        // below the centre ends 12.625 down, so far is 15.625 and halfClear about 95.8: some 191
        // pixels across are left out. The top band has far at 104, so t passes 1 and one full quad
        // covers it.
        const float t = far / radii.y;
        const float halfClear = t < 1.0f ? radii.x * std::sqrt(1.0f - t * t) - inset : 0.0f;
        if (halfClear <= 0.0f) {
            pushQuad(v, {p0.x, top}, {p1.x, bottom}, {0, 0}, {0, 0});
            continue;
        }
        pushQuad(v, {p0.x, top}, {centre.x - halfClear, bottom}, {0, 0}, {0, 0});
        pushQuad(v, {centre.x + halfClear, top}, {p1.x, bottom}, {0, 0}, {0, 0});
    }
}

bool UiBatcher::placeGlyphs(CachedText& text, const Font& font, int fontId) {
    // Places found earlier hold until the page is wiped, which changes the generation.
    if (text.atlasGeneration == atlas_.generation()) return true;
    // Every glyph must be in the page before any is drawn: adding one may wipe the page, and then
    // the whole text is added again to the fresh page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = atlas_.generation();
        for (const TextShape::Glyph& g : text.shape.glyphs) {
            if (atlas_.find(fontId, g.codePoint) != nullptr) continue;
            const GlyphBitmap bitmap = font.render(g.codePoint);
            // Adding may wipe the page to make room, which would spoil quads already built, so a
            // used page ends the build instead.
            if (pageUsed_ && !atlas_.hasRoomFor(bitmap)) return false;
            atlas_.add(fontId, g.codePoint, bitmap);
        }
        // The same generation means nothing was wiped during this round, so every glyph is there.
        if (atlas_.generation() == generation) break;
    }
    text.atlasGlyphs.resize(text.shape.glyphs.size());
    for (std::size_t i = 0; i < text.shape.glyphs.size(); ++i) {
        const AtlasGlyph* found = atlas_.find(fontId, text.shape.glyphs[i].codePoint);
        // Copied, so drawing needs no lookup; a glyph still missing after both rounds gets a
        // default entry, which keeps the indices in step with shape.glyphs.
        text.atlasGlyphs[i] = found != nullptr ? *found : AtlasGlyph{};
    }
    text.atlasGeneration = atlas_.generation();
    return true;
}

bool UiBatcher::addText(const UiTextCommand& text, float scale) {
    if (text.runs.empty()) return true;
    UiRect clip = text.clip;
    bool clipped = text.clipped;
    if (text.overflow == TextOverflow::Truncate) {
        clip = clipped ? intersect(clip, text.rect) : text.rect;
        clipped = true;
    }
    int fontId = 0;
    // The size is scaled before the font is chosen, so glyphs are rendered at framebuffer pixels:
    // 18 at scale 1.5 asks for 27.
    const Font* font = fonts_.font(text.bold, static_cast<int>(std::lround(text.fontSize * scale)), &fontId);
    if (font == nullptr) return true;
    const UiRect rect = scaled(text.rect, scale);
    CachedText& cached = layouts_.layout(text.owner, *font, fontId, text.runs, {rect.width, rect.height},
                                         text.alignment, text.overflow);
    if (cached.shape.glyphs.empty()) return true;
    // Must come before clipTo: a text that doesn't fit then leaves no batch or quads behind and
    // can be built again whole.
    if (!placeGlyphs(cached, *font, fontId)) return false;
    if (!clipTo(clipped, clip, scale)) return true;

    const float outline = text.effects.outlineWidth * scale;
    const bool outlined = outline > 0.0f && text.effects.outlineColor.a > 0.0f;
    UiVertex v = look(outlined ? UiQuadKind::OutlinedGlyph : UiQuadKind::Glyph, text.effects, rect,
                      glm::vec4(1.0f), scale);
    // An outlined glyph's quad grows to hold the outline around it.
    const float grow = outlined ? std::ceil(outline) + 1.0f : 0.0f;
    const float page = static_cast<float>(atlas_.pageSize());
    // The same growth in texture units, keeping one texel to one pixel: an outline of 1.5 grows
    // each side by 3 pixels, or 3/2048 on a page of 2048.
    const glm::vec2 growUv(grow / page);
    for (std::size_t i = 0; i < cached.shape.glyphs.size(); ++i) {
        const AtlasGlyph& glyph = cached.atlasGlyphs[i];
        if (glyph.size.x == 0) continue;
        const TextShape::Glyph& g = cached.shape.glyphs[i];
        const glm::vec2 p0 = cached.shape.pen(g, rect) + glm::vec2(glyph.offset);
        const glm::vec2 uv0 = glm::vec2(glyph.origin) / page;
        const glm::vec2 uv1 = uv0 + glm::vec2(glyph.size) / page;
        v.color = bytes(text.runs[g.run].color);
        // The glyph's own bounds, without the growth, since an outlined quad's uv reaches past
        // them.
        v.glyphBox = {uv0, uv1};
        pushQuad(v, p0 - grow, p0 + glm::vec2(glyph.size) + grow, uv0 - growUv, uv1 + growUv);
        // Set only once a quad samples the page; until then the page may still be wiped.
        pageUsed_ = true;
    }
    return true;
}

}  // namespace rg
