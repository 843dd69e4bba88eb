/*
 * Turns C++ constants into #define text, so shaders compile against the values the C++ side uses.
 * Each enum has a macroName overload giving the macro for a value, and defineAll counts up from 0
 * through that overload until it returns null. Each define ends in a newline, so the results can
 * be joined to each other or to GLSL source.
 */
#include "engine/render/ShaderDefines.h"

#include <fmt/format.h>

#include "engine/render/SceneView.h"
#include "engine/render/UiBatcher.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

namespace {

// Each name function covers every enumerator (the compiler warns of a missing case) and returns
// null past the last, which is where the listing stops: the enums count up from 0.
const char* macroName(ImageShape shape) {
    // There is no default label, as one would silence the warning about a missing case.
    switch (shape) {
        case ImageShape::Rectangle:
            return "SHAPE_RECTANGLE";
        case ImageShape::RoundedRectangle:
            return "SHAPE_ROUNDED_RECTANGLE";
        case ImageShape::Circle:
            return "SHAPE_CIRCLE";
        case ImageShape::Lock:
            return "SHAPE_LOCK";
        case ImageShape::Tick:
            return "SHAPE_TICK";
        case ImageShape::Coin:
            return "SHAPE_COIN";
        case ImageShape::EnergyBolt:
            return "SHAPE_ENERGY_BOLT";
        case ImageShape::Star:
            return "SHAPE_STAR";
        case ImageShape::Gear:
            return "SHAPE_GEAR";
        case ImageShape::BackArrow:
            return "SHAPE_BACK_ARROW";
        case ImageShape::Pause:
            return "SHAPE_PAUSE";
        case ImageShape::Play:
            return "SHAPE_PLAY";
        case ImageShape::Cross:
            return "SHAPE_CROSS";
        case ImageShape::EllipseHole:
            return "SHAPE_ELLIPSE_HOLE";
    }
    // Reached by values outside the enum, which defineAll produces on purpose to find the end.
    return nullptr;
}

const char* macroName(FillMethod method) {
    switch (method) {
        case FillMethod::None:
            return "FILL_NONE";
        case FillMethod::Horizontal:
            return "FILL_HORIZONTAL";
        case FillMethod::Vertical:
            return "FILL_VERTICAL";
        case FillMethod::Radial:
            return "FILL_RADIAL";
    }
    return nullptr;
}

const char* macroName(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left:
            return "ORIGIN_LEFT";
        case FillOrigin::Right:
            return "ORIGIN_RIGHT";
        case FillOrigin::Bottom:
            return "ORIGIN_BOTTOM";
        case FillOrigin::Top:
            return "ORIGIN_TOP";
    }
    return nullptr;
}

const char* macroName(GradientDirection direction) {
    switch (direction) {
        case GradientDirection::None:
            return "GRADIENT_NONE";
        case GradientDirection::Vertical:
            return "GRADIENT_VERTICAL";
        case GradientDirection::Horizontal:
            return "GRADIENT_HORIZONTAL";
    }
    return nullptr;
}

const char* macroName(UiQuadKind kind) {
    switch (kind) {
        case UiQuadKind::Shape:
            return "UI_SHAPE";
        case UiQuadKind::Glyph:
            return "UI_GLYPH";
        case UiQuadKind::OutlinedGlyph:
            return "UI_OUTLINED_GLYPH";
    }
    return nullptr;
}

// The cast picks the macroName overload, so a new enum needs its own overload above this template
// and a defineAll call in uiShaderDefines.
template <class Enum>
void defineAll(std::string& out) {
    for (int value = 0; value < 256; ++value) {
        const char* name = macroName(static_cast<Enum>(value));
        // A gap in an enum's values would end the listing here and lose the names after it.
        if (name == nullptr) break;
        // The number is the enumerator's own value: if 3 is named FILL_RADIAL, the line is
        // `#define FILL_RADIAL 3`.
        out += fmt::format("#define {} {}\n", name, value);
    }
}

}  // namespace

std::string sceneShaderDefines() {
    // Yields `#define MAX_LIGHTS 4`. The same constant sizes the light arrays in ScenePass's
    // FrameUniforms, so a change to it reaches both sides.
    return fmt::format("#define MAX_LIGHTS {}\n", SceneView::kMaxLights);
}

std::string uiShaderDefines() {
    std::string out;
    defineAll<ImageShape>(out);
    defineAll<FillMethod>(out);
    defineAll<FillOrigin>(out);
    defineAll<GradientDirection>(out);
    defineAll<UiQuadKind>(out);
    // Names and values are paired only by position, so a new flag must take the same place in the
    // text and in the arguments.
    out += fmt::format(
        "#define UI_FLAG_GRADIENT_PER_GLYPH {}\n#define UI_FLAG_FILL_CLOCKWISE {}\n#define UI_FLAG_SHINE "
        "{}\n#define UI_FLAG_PICTURE {}\n",
        kUiFlagGradientPerGlyph, kUiFlagFillClockwise, kUiFlagShine, kUiFlagPicture);
    return out;
}

}  // namespace rg
