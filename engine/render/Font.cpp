/*
 * Opens TrueType faces through SDL_ttf and turns their glyphs into layout metrics and cropped
 * coverage bitmaps. Opening starts the library if needed, then hands the face and its bytes to one
 * owning object. Advance, kerning and drawing each pick their glyph through the same fallback, so
 * a text is measured with the glyphs it is drawn with.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstdint>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace rg {

namespace {

bool ensureTtf(std::string& error) {
    if (TTF_WasInit() > 0 || TTF_Init() == 0) return true;
    error = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
}

}  // namespace

std::unique_ptr<Font> Font::open(std::shared_ptr<const std::string> bytes, const std::string& name,
                                 int pixelSize, std::string& error) {
    if (!ensureTtf(error)) return nullptr;
    // The stream takes its length as an int, so a larger size would not survive the cast below.
    // The null test comes first because size() reads through the pointer.
    if (!bytes || bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "cannot open font " + name + ": no bytes to read";
        return nullptr;
    }
    // The stream is closed with the font (freesrc); the bytes stay ours.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        error = "cannot open font " + name + ": " + TTF_GetError();
        return nullptr;
    }
    // Light hinting keeps glyph shapes true at the odd sizes a scaled canvas asks for.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    // Moving the shared pointer leaves the string where it is, so the address the stream reads
    // from stays valid.
    return std::unique_ptr<Font>(new Font(std::move(bytes), font, pixelSize));
}

Font::~Font() {
    // Runs before the members are destroyed, so the face and its stream are gone before bytes_
    // lets go of the data.
    TTF_CloseFont(font_);
}

int Font::ascent() const {
    return TTF_FontAscent(font_);
}
int Font::lineHeight() const {
    return TTF_FontHeight(font_);
}
int Font::lineSkip() const {
    return TTF_FontLineSkip(font_);
}

char32_t Font::glyphFor(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(font_, codePoint) ? codePoint : U'?';
}

int Font::advance(char32_t codePoint) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, glyphFor(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

int Font::kerning(char32_t previous, char32_t codePoint) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, glyphFor(previous), glyphFor(codePoint));
}

GlyphBitmap Font::render(char32_t codePoint) const {
    GlyphBitmap glyph;
    const char32_t shown = glyphFor(codePoint);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, shown, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* cell = TTF_RenderGlyph32_Blended(font_, shown, white);
    if (cell == nullptr) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(cell);
    if (argb == nullptr) return glyph;

    // The cell is one line tall with the baseline at ascent(); a glyph reaching left of its pen
    // is shifted right by that much inside the cell.
    const auto alphaAt = [argb](int x, int y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before it
        // is read as 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    SDL_LockSurface(argb);
    // The box starts inside out, so the first inked pixel sets all four edges; right still at -1
    // means no ink.
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) {
        glyph.width = right - left + 1;
        glyph.height = bottom - top + 1;
        // With minX -2, ascent 20 and ink starting at column 0, row 6, the offset is (-2, -14):
        // two pixels left of the pen, fourteen above the baseline.
        glyph.offset = {left - std::max(0, -minX), top - ascent()};
        glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                glyph.alpha[static_cast<std::size_t>(y) * glyph.width + x] = alphaAt(left + x, top + y);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

}  // namespace rg
