#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

namespace {

template <class T>
const T* enabledComponent(const GameObject& object) {
    for (const T* c : object.getComponents<T>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

// Outline, shine and gradient of the object; `base` is the element's displayed colour, which
// the gradient's colours multiply. Returns the colour for the command's first colour slot.
glm::vec4 applyEffects(const GameObject& object, float scale, glm::vec4 base, UiEffects& effects) {
    if (const Outline* outline = enabledComponent<Outline>(object)) {
        effects.outlineWidth = outline->distance * scale;
        effects.outlineColor = glm::clamp(outline->color, 0.0f, 1.0f);
    }
    if (const Shine* shine = enabledComponent<Shine>(object)) {
        if (const auto position = shine->bandPosition()) {
            effects.shine = true;
            effects.shinePosition = *position;
            effects.shineWidth = shine->width;
            effects.shineColor = glm::clamp(shine->color, 0.0f, 1.0f);
        }
    }
    if (const Gradient* gradient = enabledComponent<Gradient>(object)) {
        effects.gradient = gradient->direction;
        effects.gradientPerGlyph = gradient->mode == GradientMode::Local;
        effects.color2 = glm::clamp(base * gradient->color2, 0.0f, 1.0f);
        return glm::clamp(base * gradient->color1, 0.0f, 1.0f);
    }
    return base;
}

void addImage(UiDrawList& list, const Image& image, const RectTransform& rt, const UiClip& clip) {
    UiShapeCommand cmd;
    const float scale = uiScale(image.gameObject());
    cmd.rect = rt.windowRect();
    cmd.shape = image.shape();
    cmd.cornerRadius = image.cornerRadius() * scale;
    cmd.fillMethod = image.fillMethod();
    cmd.fillAmount = image.fillAmount();
    cmd.fillOrigin = image.fillOrigin();
    cmd.fillClockwise = image.fillClockwise();
    cmd.color = applyEffects(image.gameObject(), scale, image.displayedColor(), cmd.effects);
    cmd.clipped = clip.clipped;
    cmd.clip = clip.rect;
    list.commands.emplace_back(std::move(cmd));
}

void addText(UiDrawList& list, const Text& text, const RectTransform& rt, const UiClip& clip) {
    UiTextCommand cmd;
    const float scale = uiScale(text.gameObject());
    cmd.rect = rt.windowRect();
    cmd.fontSize = static_cast<float>(text.fontSize()) * scale;
    cmd.bold = text.bold();
    cmd.alignment = text.alignment();
    cmd.overflow = text.overflow();
    cmd.runs = text.runs();
    if (cmd.runs.empty()) return;
    // With a gradient the label is drawn in the gradient's two colours; tag colours give way.
    const glm::vec4 base = text.displayedColor();
    const glm::vec4 first = applyEffects(text.gameObject(), scale, base, cmd.effects);
    if (cmd.effects.gradient != GradientDirection::None) {
        for (UiTextRun& run : cmd.runs) run.color = first;
    }
    cmd.clipped = clip.clipped;
    cmd.clip = clip.rect;
    cmd.owner = &text;
    list.commands.emplace_back(std::move(cmd));
}

}  // namespace

const UiDrawList& buildUiDrawList() {
    static UiDrawList list;
    list.commands.clear();
    list.screenWidth = Screen::width();
    list.screenHeight = Screen::height();
    forEachUiObject([&](GameObject& object, const UiClip& clip) {
        const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
        if (!rt) return;
        for (const Image* image : object.getComponents<Image>()) {
            if (image->enabled()) addImage(list, *image, *rt, clip);
        }
        for (const Text* text : object.getComponents<Text>()) {
            if (text->enabled()) addText(list, *text, *rt, clip);
        }
    });
    return list;
}

}  // namespace rg
