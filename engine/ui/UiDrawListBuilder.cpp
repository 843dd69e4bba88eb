#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

namespace {

// Returns the first enabled component of the type, so a disabled one does not hide an enabled one
// behind it; null when there is none.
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
        // The distance is in the object's local units: 2 at a scale of 1.5 gives an outline of 3
        // window pixels.
        effects.outlineWidth = outline->distance * scale;
        effects.outlineColor = glm::clamp(outline->color, 0.0f, 1.0f);
    }
    if (const Shine* shine = enabledComponent<Shine>(object)) {
        // With no band position the shine flag keeps its default of false, and no band is drawn.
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
        // Multiplying by the base carries the element's tint and fade into both ends: a base of
        // (1,1,1,0.5) with a gradient colour of (1,0,0,1) gives (1,0,0,0.5). The clamp keeps
        // colours above 1 within the range commands use.
        effects.color2 = glm::clamp(base * gradient->color2, 0.0f, 1.0f);
        return glm::clamp(base * gradient->color1, 0.0f, 1.0f);
    }
    return base;
}

// Fills the list's commands in place: a slot that held the same kind of command last frame is
// reused with its storage (a label's runs keep their strings), so a steady UI allocates nothing.
class ListWriter {
  public:
    explicit ListWriter(UiDrawList& list) : list_(list) {}
    // The reference holds only until the next call, since growing the vector may move the
    // commands. A slot of the same kind comes back with last frame's contents; one of the other
    // kind is replaced by a default command.
    template <class Command>
    Command& next() {
        if (used_ == list_.commands.size()) list_.commands.emplace_back(std::in_place_type<Command>);
        UiDrawCommand& slot = list_.commands[used_++];
        if (auto* same = std::get_if<Command>(&slot)) return *same;
        return slot.emplace<Command>();
    }
    // Removes what a longer previous frame left behind: with 12 commands then and 9 used now, the
    // last 3 go. Without this they would still be drawn.
    void finish() {
        list_.commands.erase(list_.commands.begin() + static_cast<std::ptrdiff_t>(used_),
                             list_.commands.end());
    }

  private:
    UiDrawList& list_;
    std::size_t used_ = 0;
};

// A backdrop bleeds under the display's cut-outs: an image across the canvas's whole width is
// drawn out to the window's left and right edges, one across its whole height to the top and the
// bottom. Only the drawing grows; layout and touches keep to the safe area.
UiRect bledToTheWindow(const EngineScreen& screen, UiRect rect) {
    const ScreenInsets insets = screen.safeInsets();
    const float width = float(screen.width()), height = float(screen.height());
    constexpr float kSlack = 0.5f;
    if (rect.x <= float(insets.left) + kSlack && rect.right() >= width - float(insets.right) - kSlack) {
        const float left = std::min(rect.x, 0.0f);
        rect.width = std::max(rect.right(), width) - left;
        rect.x = left;
    }
    if (rect.y <= float(insets.top) + kSlack && rect.bottom() >= height - float(insets.bottom) - kSlack) {
        const float top = std::min(rect.y, 0.0f);
        rect.height = std::max(rect.bottom(), height) - top;
        rect.y = top;
    }
    return rect;
}

void addImage(ListWriter& out, const Image& image, const RectTransform& rt, const UiClip& clip) {
    UiShapeCommand& cmd = out.next<UiShapeCommand>();
    cmd = UiShapeCommand{};
    const float scale = uiScale(image.gameObject());
    cmd.turnDegrees = rt.windowTurnDegrees();
    cmd.rect = cmd.turnDegrees == 0.0f ? bledToTheWindow(Screen::of(image.gameObject().engine()), rt.windowRect()) : rt.windowRectUnturned();
    cmd.shape = image.shape();
    cmd.cornerRadius = image.cornerRadius() * scale;
    cmd.fillMethod = image.fillMethod();
    cmd.fillAmount = image.fillAmount();
    cmd.fillOrigin = image.fillOrigin();
    cmd.fillClockwise = image.fillClockwise();
    cmd.color = applyEffects(image.gameObject(), scale, image.displayedColor(), cmd.effects);
    cmd.clipped = clip.clipped;
    cmd.clip = clip.rect;
    if (image.texture() && image.texture()->ready()) {
        cmd.texture = image.texture();
        cmd.uv = image.coverUv({cmd.rect.width, cmd.rect.height});
    }
}

void addText(ListWriter& out, const Text& text, const RectTransform& rt, const UiClip& clip) {
    const std::vector<UiTextRun>& runs = text.runs();
    // Leaves before next() is called, so an empty label takes no slot.
    if (runs.empty()) return;
    UiTextCommand& cmd = out.next<UiTextCommand>();
    // The runs are moved out before the reset and back after it, so the copy below can write into
    // the existing vector and strings instead of allocating new ones.
    std::vector<UiTextRun> kept = std::move(cmd.runs);
    cmd = UiTextCommand{};
    cmd.runs = std::move(kept);
    cmd.runs = runs;
    const float scale = uiScale(text.gameObject());
    cmd.rect = rt.windowRect();
    cmd.fontSize = static_cast<float>(text.fontSize()) * scale;
    cmd.bold = text.bold();
    cmd.alignment = text.alignment();
    cmd.overflow = text.overflow();
    // With a gradient the label is drawn in the gradient's two colours; tag colours give way.
    const glm::vec4 base = text.displayedColor();
    const glm::vec4 first = applyEffects(text.gameObject(), scale, base, cmd.effects);
    if (cmd.effects.gradient != GradientDirection::None) {
        // Recolours the command's own copy; the label's cached runs keep their tag colours for
        // when the gradient is switched off.
        for (UiTextRun& run : cmd.runs) run.color = first;
    }
    cmd.clipped = clip.clipped;
    cmd.clip = clip.rect;
    cmd.owner = &text;
}

}  // namespace

const UiDrawList& buildUiDrawList() {
    return buildUiDrawList(Engine::current());
}

const UiDrawList& buildUiDrawList(Engine& engine) {
    UiDrawList& list = engine.context<UiDrawList>();
    const EngineScreen screen = Screen::of(engine);
    list.screenWidth = screen.width();
    list.screenHeight = screen.height();
    ListWriter out(list);
    forEachUiObject(engine, [&out](GameObject& object, const UiClip& clip) {
        const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
        if (!rt) return;
        for (const Image* image : object.getComponents<Image>()) {
            if (image->enabled()) addImage(out, *image, *rt, clip);
        }
        for (const Text* text : object.getComponents<Text>()) {
            if (text->enabled()) addText(out, *text, *rt, clip);
        }
    });
    out.finish();
    return list;
}

}  // namespace rg
