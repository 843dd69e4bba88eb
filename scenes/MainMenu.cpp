#include "scenes/MainMenu.h"

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "scenes/SceneWidgets.h"
#include "scenes/models/Palette.h"
#include "scenes/models/ValleyBackdrop.h"

namespace rg {

namespace {

const glm::vec4 kMuted = rgb(0xA8B3BD);

// The windows stand on the right, so the camera stands just off the line ahead of the locomotive
// and looks back along it: the whole train sits on the left, below the top bar. The swing is kept
// small so the wagons never drift under the window.
const BackdropOptions kMenuView{
    .cameraPosition = {6.0f, 5.5f, 22.0f},
    .cameraTarget = {-8.0f, 2.0f, 6.0f},
    .fieldOfView = 45.0f,
    .panDegrees = 3.0f,
    .panSeconds = 40.0f,
    .trainFrontZ = 12.0f,
};

void setText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->setText(std::move(value));
}

// One cell of the top bar: an icon, the value and a caption under it. Returns the value text.
Text& addBalance(GameObject& bar, const char* name, const char* caption, ImageShape icon, glm::vec4 color,
                 float x) {
    GameObject& cell = addCentred(bar, name, glm::vec2(x, 0.0f), glm::vec2(400.0f, 130.0f));
    addShape(cell, "Icon", color, icon, glm::vec2(-140.0f, 0.0f), glm::vec2(80.0f));
    addLabel(cell, "Caption", caption, glm::vec2(50.0f, -36.0f), glm::vec2(280.0f, 34.0f), 22, kMuted,
             TextAlignment::MiddleLeft);
    return addLabel(cell, "Value", "", glm::vec2(50.0f, 14.0f), glm::vec2(280.0f, 60.0f), 48, color,
                    TextAlignment::MiddleLeft, true);
}

// A row of the window: the caption on the left, the value right-aligned.
Text& addRow(GameObject& window, const char* name, const char* caption, float y) {
    GameObject& row = addCentred(window, name, glm::vec2(0.0f, y), glm::vec2(740.0f, 70.0f));
    addLabel(row, "Caption", caption, glm::vec2(-185.0f, 0.0f), glm::vec2(370.0f, 70.0f), typeSize::label,
             kMuted, TextAlignment::MiddleLeft);
    return addLabel(row, "Value", "", glm::vec2(90.0f, 0.0f), glm::vec2(560.0f, 70.0f), typeSize::title,
                    glm::vec4(1.0f), TextAlignment::MiddleRight, true);
}

}  // namespace

void MainMenuReadout::update() {
    const GlobalGameController& game = GlobalGameController::Instance();
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    setText(energy,
            format(game.getCurrentEnergy(), "N0") + " / " + format(GlobalGameController::kMaxEnergy, "N0"));
    setText(level, format(game.getCurrentLevel(), "N0"));
    setText(money, format(game.getMoney(), "N0"));
    setText(gold, format(game.getGold(), "N0"));

    const auto weapon = data.getWeaponModelForKey(game.getEquipedWeaponKey());
    setText(rifle, weapon ? weapon->nameOfGun : game.getEquipedWeaponKey());
    const auto car = data.getCarModelForKey(game.getEquipedCarKey());
    setText(vehicle, car ? car->carName : game.getEquipedCarKey());
    const auto selected = data.getLevelForKey(game.getSelectedLevel());
    setText(mission, selected ? selected->levelName : game.getSelectedLevel());
    if (Image* bar = levelProgress.get()) bar->setFillAmount(game.getLevelProgress());
}

void buildMainMenu(Scene&) {
    buildValleyBackdrop(kMenuView);
    createGameObject("EventSystem").addComponent<EventSystem>();
    GameObject& canvas = createCanvas("Canvas");
    MainMenuReadout& readout = canvas.addComponent<MainMenuReadout>();

    GameObject& bar = addPlaced(canvas, "Top Bar", glm::vec2(0.0f, 1.0f), glm::vec2(1.0f),
                                glm::vec2(0.5f, 1.0f), glm::vec2(0.0f), glm::vec2(0.0f, 150.0f));
    bar.addComponent<Image>(palette::panel);
    readout.energy =
        addBalance(bar, "Energy", "ENERGY", ImageShape::EnergyBolt, palette::energyCyan, -690.0f);
    readout.level =
        addBalance(bar, "Level", "PLAYER LEVEL", ImageShape::Star, palette::warningYellow, -230.0f);
    readout.money = addBalance(bar, "Money", "MONEY", ImageShape::Coin, palette::moneyGreen, 230.0f);
    readout.gold = addBalance(bar, "Gold", "GOLD", ImageShape::Coin, palette::gold, 690.0f);

    // Hung 40 px below the top bar rather than centred: a 20:9 screen is shorter in canvas units.
    GameObject& window =
        addPlaced(canvas, "Main Menu", glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f),
                  glm::vec2(460.0f, -190.0f), glm::vec2(820.0f, 600.0f));
    window.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    addLabel(window, "Title", "Main Menu", glm::vec2(0.0f, 230.0f), glm::vec2(740.0f, 80.0f),
             typeSize::heading, glm::vec4(1.0f), TextAlignment::MiddleLeft, true);
    readout.rifle = addRow(window, "Rifle", "Rifle", 110.0f);
    readout.vehicle = addRow(window, "Vehicle", "Vehicle", 20.0f);
    readout.mission = addRow(window, "Mission", "Next mission", -70.0f);
    addLabel(window, "Level Caption", "Progress to the next level", glm::vec2(0.0f, -165.0f),
             glm::vec2(740.0f, 40.0f), typeSize::label, kMuted, TextAlignment::MiddleLeft);
    GameObject& track = addShape(window, "Level Progress", palette::slate, ImageShape::RoundedRectangle,
                                 glm::vec2(0.0f, -215.0f), glm::vec2(740.0f, 30.0f), 15.0f)
                            .gameObject();
    Image& fill = addShape(track, "Fill", palette::warningYellow, ImageShape::RoundedRectangle,
                           glm::vec2(0.0f), glm::vec2(740.0f, 30.0f), 15.0f);
    fill.setFillMethod(FillMethod::Horizontal);
    readout.levelProgress = fill;
    addSaveStatusNotice(canvas, ScreenCorner::BottomLeft);
}

}  // namespace rg
