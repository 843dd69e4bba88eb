#include "scenes/SampleScene.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/models/DinoGait.h"
#include "scenes/models/DinosaurModel.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/Palette.h"
#include "scenes/models/RifleModel.h"
#include "scenes/models/ValleyBackdrop.h"

namespace rg {

namespace {

// Fills the bar over a few seconds, then starts again, with the percentage beside it.
class SampleProgress : public Component {
  public:
    SampleProgress(Image& fill, Text& label) : fill_(&fill), label_(&label) {}
    void update() override {
        elapsed_ += Time::deltaTime();
        const float amount = std::min(elapsed_ / kSeconds, 1.0f);
        if (elapsed_ > kSeconds + 1.0f) elapsed_ = 0.0f;
        if (fill_) fill_->setFillAmount(amount);
        if (label_) label_->setText(fmt::format("{}%", static_cast<int>(amount * 100.0f)));
    }

  private:
    static constexpr float kSeconds = 4.0f;
    float elapsed_ = 0.0f;
    Ref<Image> fill_;
    Ref<Text> label_;
};

// The raptor moves along the line beside the train, looping back when it leaves the valley.
class Chase : public Component {
  public:
    void update() override {
        const DinoGait* gait = getComponent<DinoGait>();
        const float speed = gait != nullptr ? gait->strideRate() * 1.9f : 0.0f;
        glm::vec3 p = transform().position();
        p.z += speed * Time::deltaTime();
        if (p.z > 40.0f) p.z = -30.0f;
        transform().setPosition(p);
    }
};

struct Pace {
    const char* label;
    float strideRate;
};
constexpr std::array<Pace, 3> kPaces = {
    {{"Raptor: walking", 1.2f}, {"Raptor: running", 2.6f}, {"Raptor: standing", 0.0f}}};

RectTransform& place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = *rectTransformOf(object);
    rect.place(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

Text& addLabel(GameObject& parent, std::string name, std::string text, int size, bool bold,
               TextAlignment alignment, glm::vec2 anchor, glm::vec2 position, glm::vec2 box,
               glm::vec4 color = glm::vec4(1.0f)) {
    GameObject& object = createUiObject(std::move(name), parent);
    place(object, anchor, anchor, anchor, position, box);
    Text& label = object.addComponent<Text>(std::move(text), size, color, alignment);
    label.setBold(bold);
    return label;
}

void buildWorld() {
    using namespace palette;
    buildValleyBackdrop();

    GameObject& raptor = buildRaptor("Raptor");
    raptor.transform().setPosition({4.6f, 0.0f, 2.5f});
    raptor.getComponent<DinoGait>()->setStrideRate(kPaces[0].strideRate);
    raptor.addComponent<Chase>();

    // The rifle rests on a stack of crates in the foreground, turned to show its side.
    GameObject& stand = createGameObject("Rifle Stand");
    stand.transform().setPosition({10.6f, 0.0f, 8.6f});
    stand.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    MeshBuilder crates;
    for (int level = 0; level < 3; ++level) {
        const float y = 0.45f + 0.9f * static_cast<float>(level);
        const float turn = level == 1 ? 8.0f : 0.0f;
        crates.box({1.6f, 0.9f, 1.1f}, wagonWood, Place{{0, y, 0}, {0, turn, 0}});
        for (float band : {-0.3f, 0.3f}) {
            crates.box({1.64f, 0.08f, 1.14f}, wagonWoodDark, Place{{0, y + band, 0}, {0, turn, 0}});
        }
    }
    addPart(stand, "Crates", crates);
    if (GameObject* rifle = buildRifle("M24", &stand.transform())) {
        rifle->transform().setLocalPosition({0.0f, 2.92f, 0.0f});
        rifle->transform().setLocalEulerAngles({0.0f, -72.0f, 0.0f});
        rifle->transform().setLocalScale(glm::vec3(2.3f));
    }
}

void buildInterface() {
    using namespace palette;
    GameObject& canvas = createCanvas("Canvas");

    GameObject& panel = createUiObject("Panel", canvas);
    place(panel, {0, 1}, {0, 1}, {0, 1}, {48, -48}, {720, 470});
    panel.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    addLabel(panel, "Title", "RAILGUARD", 56, true, TextAlignment::UpperLeft, {0, 1}, {40, -30}, {640, 70});
    addLabel(panel, "Subtitle", "The valley line", 30, false, TextAlignment::UpperLeft, {0, 1}, {40, -102},
             {640, 40}, rgb(0xC9D3DD));

    addLabel(panel, "Loading Label", "Loading the valley", 26, false, TextAlignment::MiddleLeft, {0, 1},
             {40, -168}, {400, 36}, rgb(0xC9D3DD));
    GameObject& bar = createUiObject("Progress Bar", panel);
    place(bar, {0, 1}, {0, 1}, {0, 1}, {40, -212}, {540, 34});
    bar.addComponent<Image>(slate, ImageShape::RoundedRectangle, 17.0f);
    GameObject& fill = createUiObject("Fill", bar);
    place(fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& fillImage = fill.addComponent<Image>(accentOrange, ImageShape::RoundedRectangle, 17.0f);
    fillImage.setFillMethod(FillMethod::Horizontal);
    fillImage.setFillAmount(0.0f);
    Text& percent = addLabel(panel, "Percent", "0%", 26, true, TextAlignment::MiddleRight, {0, 1},
                             {590, -212}, {90, 34}, gold);
    panel.addComponent<SampleProgress>(fillImage, percent);

    GameObject& buttonObject = createUiObject("Pace Button", panel);
    place(buttonObject, {0, 1}, {0, 1}, {0, 1}, {40, -290}, {300, 120});
    buttonObject.addComponent<Image>(accentOrange, ImageShape::RoundedRectangle, 16.0f);
    Button& button = buttonObject.addComponent<Button>();
    addLabel(buttonObject, "Label", "CHANGE PACE", 30, true, TextAlignment::MiddleCenter, {0.5f, 0.5f},
             {0, 0}, {300, 120}, darkText);
    Text& pace = addLabel(panel, "Pace Label", kPaces[0].label, 30, false, TextAlignment::MiddleLeft, {0, 1},
                          {370, -290}, {320, 120});
    auto paceIndex = std::make_shared<std::size_t>(0);
    Ref<Text> paceLabel(&pace);
    button.onClick().add(
        [paceIndex, paceLabel] {
            *paceIndex = (*paceIndex + 1) % kPaces.size();
            if (paceLabel) paceLabel->setText(kPaces[*paceIndex].label);
            if (GameObject* raptor = GameObject::findByName("Raptor")) {
                if (auto* gait = raptor->getComponent<DinoGait>())
                    gait->setStrideRate(kPaces[*paceIndex].strideRate);
            }
        },
        &pace);

    // The rifles in a strip along the bottom, wider than the screen, dragged sideways.
    GameObject& strip = createUiObject("Rifle List", canvas);
    place(strip, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-96, 200});
    strip.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    ScrollRect& scroll = strip.addComponent<ScrollRect>();
    GameObject& content = createUiObject("Content", strip);
    constexpr float kCard = 320.0f, kGap = 24.0f;
    const float width = kRifleKeys.size() * (kCard + kGap) + kGap;
    RectTransform& contentRect = place(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {width, 0});
    scroll.setContent(&contentRect);
    for (std::size_t i = 0; i < kRifleKeys.size(); ++i) {
        GameObject& card = createUiObject(std::string(kRifleKeys[i]), content);
        place(card, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kGap + static_cast<float>(i) * (kCard + kGap), 0},
              {kCard, 152});
        card.addComponent<Image>(i == 0 ? accentOrange : slate, ImageShape::RoundedRectangle, 16.0f);
        GameObject& icon = createUiObject("Icon", card);
        place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {64, 64});
        icon.addComponent<Image>(i == 0 ? darkText : gold, i == 0 ? ImageShape::Tick : ImageShape::Star);
        addLabel(card, "Name", std::string(kRifleKeys[i]), 26, true, TextAlignment::MiddleLeft, {0, 0.5f},
                 {104, 18}, {210, 40}, i == 0 ? darkText : glm::vec4(1.0f));
        addLabel(card, "Status", i == 0 ? "Equipped" : "Rifle " + std::to_string(i + 1), 26, false,
                 TextAlignment::MiddleLeft, {0, 0.5f}, {104, -26}, {200, 36},
                 i == 0 ? darkText : rgb(0xC9D3DD));
    }
}

}  // namespace

void buildSampleScene(Scene&) {
    buildWorld();
    buildInterface();
}

}  // namespace rg
