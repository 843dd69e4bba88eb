#include "scenes/IntroScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/control/GDPRDialogue.h"
#include "game/control/GlobalEnergyHandler.h"
#include "game/control/GlobalGameController.h"
#include "game/control/IntroSceneUIController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

template <class Service>
void addService(const char* name) {
    createGameObject(name).addComponent<Service>();
}

GameObject& addConsentPanel(GameObject& canvas, GDPRDialogue& dialogue) {
    // At 520 tall and centred on -20 the panel spans 240 down to -280, which fits between the
    // tagline's lower edge at 250 and the save notice's upper edge at -300. A taller panel would
    // cover one of them.
    Image& panel = addPanel(canvas, "Consent Panel", glm::vec2(0.0f, -20.0f), glm::vec2(1160.0f, 520.0f));
    GameObject& o = panel.gameObject();
    addLabel(o, "Title", "Adverts and your privacy", glm::vec2(0.0f, 190.0f), glm::vec2(1040.0f, 70.0f),
             typeSize::title, palette::accentOrange, TextAlignment::MiddleCenter, true);
    addLabel(o, "Body",
             "Railguard is free to play and shows adverts. If you agree, the adverts may be personalised "
             "to your interests. If you decline, you still see adverts, but they are not personalised. "
             "Until you agree, we ask again each time the game starts. You can change your answer at any "
             "time in the options.",
             glm::vec2(0.0f, 40.0f), glm::vec2(1040.0f, 200.0f), typeSize::body, glm::vec4(1.0f),
             TextAlignment::MiddleCenter);
    // Declining is as easy to reach as agreeing: same size, side by side.
    addTextButton(o, "Decline", "Decline", glm::vec2(-230.0f, -160.0f), glm::vec2(400.0f, 120.0f), false)
        .onClick()
        .add([&dialogue] { dialogue.ButtonPressed(false); }, &dialogue);
    // Centres 230 either side of the middle with a width of 400 put the buttons at -430 to -30 and
    // 30 to 430, leaving a gap of 60. Both handlers hold the dialogue by reference, so it must
    // still exist when a button is pressed.
    addTextButton(o, "Agree", "Agree", glm::vec2(230.0f, -160.0f), glm::vec2(400.0f, 120.0f), true)
        .onClick()
        .add([&dialogue] { dialogue.ButtonPressed(true); }, &dialogue);
    return o;
}

}  // namespace

void buildIntroScene(Scene&) {
    // Each service exists before anything asks for it: the controller subscribes to the data
    // service's loaded notification when it is created, the energy timer reads both.
    addService<GlobalDataHandler>("GlobalDataHandler");
    addService<GlobalGameController>("GlobalGameController");
    addService<GlobalEnergyHandler>("GlobalEnergyHandler");
    addService<SoundManager>("SoundManager");  // adds its music and effects sources and a listener
    addService<AdsManager>("AdsManager");
    createGameObject("EventSystem").addComponent<EventSystem>();

    GameObject& canvas = createCanvas("Canvas");
    addValley(canvas, duskValley());
    // Everything stays within 470 px of the centre: a 20:9 screen is only 966 canvas units tall.

    Text& title = addLabel(canvas, "Title", "RAILGUARD", glm::vec2(0.0f, 375.0f), glm::vec2(1400.0f, 170.0f),
                           150, palette::skyDayHorizon, TextAlignment::MiddleCenter, true);
    title.gameObject().addComponent<Outline>(rgb(0x0C0A12, 0.8f), 4.0f);
    addLabel(canvas, "Tagline", "Guard the train. Stop the dinosaurs.", glm::vec2(0.0f, 275.0f),
             glm::vec2(1400.0f, 50.0f), typeSize::body, palette::skyDayHorizon, TextAlignment::MiddleCenter);

    Text& notice = addLabel(canvas, "Save Notice", "", glm::vec2(0.0f, -320.0f), glm::vec2(1500.0f, 40.0f),
                            typeSize::label, palette::warningYellow, TextAlignment::MiddleCenter);
    notice.gameObject().setActive(false);

    // The bar and its status lie in the ground under the rail, whose height is fixed from the
    // screen's bottom: a 4:3 screen's taller canvas would otherwise bring the train down onto them.
    const glm::vec2 bottom{0.5f, 0.0f};
    GameObject& bar = addShape(canvas, "Loading Bar", palette::panel, ImageShape::RoundedRectangle,
                               glm::vec2(0.0f), glm::vec2(960.0f, 36.0f), 18.0f)
                          .gameObject();
    rectTransformOf(bar)->place(bottom, bottom, {0.5f, 0.5f}, {0.0f, 165.0f}, {960.0f, 36.0f});
    Image& fill = addShape(bar, "Fill", palette::accentOrange, ImageShape::RoundedRectangle, glm::vec2(0.0f),
                           glm::vec2(944.0f, 22.0f), 11.0f);
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillOrigin(FillOrigin::Left);
    fill.setFillAmount(0.0f);
    // As wide as a 4:3 screen leaves: a load error names its file, record and key over two lines.
    Text& status =
        addLabel(canvas, "Status", "Loading\xE2\x80\xA6", glm::vec2(0.0f), glm::vec2(1500.0f, 80.0f),
                 typeSize::label, palette::skyDayHorizon, TextAlignment::MiddleCenter);
    rectTransformOf(status.gameObject())
        ->place(bottom, bottom, {0.5f, 0.5f}, {0.0f, 100.0f}, {1500.0f, 80.0f});

    IntroSceneUIController& progress = canvas.addComponent<IntroSceneUIController>();
    progress.myFillImage = fill;
    progress.statusText = status;
    progress.noticeText = notice;
    progress.faultColor = palette::dangerRed;

    GDPRDialogue& dialogue = canvas.addComponent<GDPRDialogue>();
    dialogue.panel = addConsentPanel(canvas, dialogue);
    progress.sceneChange = dialogue;
    addSaveStatusNotice(canvas, ScreenCorner::TopLeft);
}

}  // namespace rg
