// UIObjectTheme: a shared look for menu elements — text style, base colour, border, a shine
// sweep, a bobbing pulse, a click sound and a two-colour gradient. One theme is made per kind of
// element and handed to every UIObjectThemeApplier that wears it.
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

#include "engine/ui/Gradient.h"

namespace rg {

class AudioClip;

// The game's two faces of DejaVu Sans.
enum class FontFace : std::uint8_t { Regular, Bold };

class UIObjectTheme {
  public:
    // --- Text
    std::int32_t FontSize() const { return fontSize; }
    void setFontSize(std::int32_t size) { fontSize = size; }
    FontFace Font() const { return font; }
    void setFont(FontFace face) { font = face; }
    glm::vec4 FontColor() const { return fontColor; }
    void setFontColor(glm::vec4 color) { fontColor = color; }

    // --- Colour and border
    glm::vec4 Color() const { return color; }  // RGBA
    void setColor(glm::vec4 value) { color = value; }
    bool IsBorder() const { return isBorder; }
    void setIsBorder(bool border) { isBorder = border; }

    // --- Shine sweep (seconds)
    bool IsGlint() const { return isGlint; }
    void setIsGlint(bool glint) { isGlint = glint; }
    float GlintDuration() const { return glintDuration; }
    void setGlintDuration(float seconds) { glintDuration = seconds; }
    float GlintDelay() const { return glintDelay; }
    void setGlintDelay(float seconds) { glintDelay = seconds; }

    // --- Pulse: the scale grows by BobSize over BobCoolDown seconds and back, endlessly
    bool IsBob() const { return isBob; }
    void setIsBob(bool bob) { isBob = bob; }
    float BobCoolDown() const { return bobCoolDown; }
    void setBobCoolDown(float seconds) { bobCoolDown = seconds; }
    float BobSize() const { return bobSize; }
    void setBobSize(float size) { bobSize = size; }

    // --- Sound (may be empty)
    const std::shared_ptr<const AudioClip>& ClickSound() const { return clickSound; }
    void setClickSound(std::shared_ptr<const AudioClip> clip) { clickSound = std::move(clip); }

    // --- Gradient
    bool IsGradient() const { return isGradient; }
    void setIsGradient(bool gradient) { isGradient = gradient; }
    glm::vec4 StartGradientColor() const { return startGradientColor; }
    void setStartGradientColor(glm::vec4 value) { startGradientColor = value; }
    glm::vec4 EndGradientColor() const { return endGradientColor; }
    void setEndGradientColor(glm::vec4 value) { endGradientColor = value; }
    rg::GradientMode GradientMode() const { return gradientMode; }
    void setGradientMode(rg::GradientMode mode) { gradientMode = mode; }

  private:
    std::int32_t fontSize = 30;
    FontFace font = FontFace::Regular;
    glm::vec4 fontColor{1.0f};
    glm::vec4 color{1.0f};
    bool isBorder = false;
    bool isGlint = false;
    float glintDuration = 1.0f;
    float glintDelay = 2.0f;
    bool isBob = false;
    float bobCoolDown = 1.0f;
    float bobSize = 0.05f;
    std::shared_ptr<const AudioClip> clickSound;
    bool isGradient = false;
    glm::vec4 startGradientColor{1.0f};
    glm::vec4 endGradientColor{1.0f};
    rg::GradientMode gradientMode = rg::GradientMode::Global;
};

}  // namespace rg
