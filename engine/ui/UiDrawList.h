// The UI's picture of one frame: an ordered list of shapes and texts in window pixels. The renderer
// draws exactly this list, front to back in list order (later commands on top), and nothing else of
// the UI; the UI never calls the renderer.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace rg {

class Engine;
class Texture;

// A rectangle in window pixels: origin at the top-left corner of the window, y grows downwards.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// What a shape command draws inside its rect. Icons are drawn centred in the rect, as large as its
// shorter side allows, in the command's colour. An outline grows the shape outwards, so it would
// fill an EllipseHole's window: frame one with plain rects instead.
enum class ImageShape : std::uint8_t {
    Rectangle,
    RoundedRectangle,  // corners of cornerRadius pixels, clamped to half the shorter side
    Circle,            // an ellipse filling the rect; a circle when the rect is square
    Lock,
    Tick,
    Coin,
    EnergyBolt,
    Star,
    Gear,
    BackArrow,
    Pause,
    Play,
    Cross,
    EllipseHole,  // the rect filled all round the ellipse inscribed in it, which stays clear (a scope's
                  // window)
};

// How much of a shape is shown. None shows all of it; the others show fillAmount (0..1) of it.
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };

// Where a fill starts. Horizontal fills start at the right edge for Right and at the left edge
// otherwise; vertical fills at the top for Top and at the bottom otherwise; a radial fill sweeps
// around the rect's centre starting from the direction named (Bottom = six o'clock).
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

// Direction of a two-colour gradient: Vertical goes from color (top) to color2 (bottom),
// Horizontal from color (left) to color2 (right).
enum class GradientDirection : std::uint8_t { None, Vertical, Horizontal };

// The nine anchor points of text inside its rect.
enum class TextAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What happens to text wider or taller than its rect.
enum class TextOverflow : std::uint8_t {
    Wrap,      // break lines at spaces to fit the width; lines below the rect are cut off
    Overflow,  // one line per '\n', drawn past the rect's edges as far as it goes (still clipped)
    Truncate,  // one line per '\n', cut at the rect's edges
};

// Effects shared by shapes and texts. Widths are in window pixels; zero means no effect.
struct UiEffects {
    GradientDirection gradient = GradientDirection::None;
    glm::vec4 color2{1.0f};         // the gradient's second colour (straight alpha), already final
    bool gradientPerGlyph = false;  // text only: each glyph gets the whole gradient, not the rect
    float outlineWidth = 0.0f;      // drawn outside the shape's edge / around each glyph
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
    bool shine = false;          // a shine band is crossing this frame
    float shinePosition = 0.0f;  // the band's centre across the rect, 0 (left edge) .. 1 (right);
                                 // it starts and ends just outside, so parts may be cut off
    float shineWidth = 0.25f;    // band width as a fraction of the rect's width
    glm::vec4 shineColor{1.0f, 1.0f, 1.0f, 0.5f};
};

// One image: a filled shape in a rect.
struct UiShapeCommand {
    UiRect rect;                // as it is before turnDegrees
    float turnDegrees = 0.0f;  // the shape turned about the rect's centre, anticlockwise as seen
    glm::vec4 color{1.0f};  // RGBA, straight alpha, 0..1, with canvas and effect tints applied
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0.0f;  // pixels; used by RoundedRectangle
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // radial fills only, as seen on screen
    UiEffects effects;
    bool clipped = false;  // when set, nothing is drawn outside clip
    UiRect clip;
    // A picture shown inside the shape, multiplied by color: `uv` (u0, v0, u1, v1; v from the top)
    // is the part of it the rect spans. Null, or a texture not filled yet, draws the colour alone.
    std::shared_ptr<const Texture> texture;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
};

// A stretch of text in one colour; rich text becomes several runs.
struct UiTextRun {
    std::string text;  // utf-8; may contain '\n'
    glm::vec4 color{1.0f};
};

// One text element: runs laid out one after another inside rect.
struct UiTextCommand {
    UiRect rect;
    std::vector<UiTextRun> runs;
    float fontSize = 30.0f;  // pixels in the window (already scaled by the canvas)
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    UiEffects effects;  // a gradient on text spans the whole rect
    bool clipped = false;
    UiRect clip;
    // The label this text comes from, which lets the renderer keep its layout from one frame to
    // the next (it checks the text has not changed); null lays the text out every frame.
    const void* owner = nullptr;
};

using UiDrawCommand = std::variant<UiShapeCommand, UiTextCommand>;

// A frame's UI in draw order, with the window size it was laid out for.
struct UiDrawList {
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::vector<UiDrawCommand> commands;
};

// Lays out every active canvas of `engine`'s loaded scenes and returns this frame's list (canvases
// by sort order, then tree order; elements in tree order). The list is the engine's, refilled in
// place by each call, and stays valid until the next one.
const UiDrawList& buildUiDrawList(Engine& engine);
// The same for the current engine.
const UiDrawList& buildUiDrawList();

// Fill coverage of partly filled images, the one rule both the UI and the renderer follow. `unit` is a
// point inside the rect in 0..1 coordinates (0,0 top-left, y down). Returns whether the fill shows it.
bool fillCovers(FillMethod method, float amount, FillOrigin origin, bool clockwise, glm::vec2 unit);

// For a radial fill: how far along the sweep (0..1) the point `unit` lies; the point is shown when
// this is below the fill amount. The rect's centre reads as 0.
float radialSweepFraction(FillOrigin origin, bool clockwise, glm::vec2 unit);

}  // namespace rg
