/*
 * Builds the missions window: page and region controls beside the title, a scrolling row of
 * missions, and two columns with the chosen mission's details and its start button. One
 * MissionsMenuUI on the window ties it together: the builders store their labels, images and
 * prefabs in its fields, and the buttons call back into it. It therefore has to be added before
 * any of the builders run. Texts are mostly left empty here, and mission and region buttons are
 * only described as prefabs, not created.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/missions/LvlButton.h"
#include "game/menu/missions/MissionsMenuUI.h"
#include "game/menu/missions/missionMenuRegionUI.h"
#include "game/menu/missions/missionRecommendations.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/UIObjectThemeApplier.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/LoadingPictures.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/RequirementCells.h"

namespace rg {

namespace {

using namespace menuLayout;

const glm::vec4 kMuted = rgb(0xA8B3BD);
const glm::vec4 kBriefing = rgb(0xD7DEE5);
const glm::vec4 kTrack = rgb(0x2E3A46, 0.9f);

// The body's layout, from its top-left corner (y down): the row of missions across the top, then
// the mission on the left and what it pays, asks and costs on the right.
constexpr float kBodyWidth = kWideWindow.x - 2.0f * kPadding;
// Leaves 6 above and below the mission buttons, which are 164 high.
constexpr float kRowHeight = 176.0f;
// Comes to 198, the common top of both columns; their parts are placed at fixed offsets from it.
constexpr float kInfoTop = kRowHeight + 22.0f;
constexpr float kLeftWidth = 930.0f;
// The left column ends at 930, so 50 stays free between the two.
constexpr float kRightX = 980.0f;
constexpr float kRightWidth = kBodyWidth - kRightX;
constexpr glm::vec2 kMissionButton{164.0f, 164.0f};
constexpr float kMissionGap = 12.0f;
constexpr glm::vec2 kThumbnail{148.0f, 106.0f};
// The region choice and the page controls share the title line, right of the title.
constexpr glm::vec2 kRegionButton{250.0f, kButtonHeight};
constexpr float kPageLabelWidth = 110.0f;
constexpr float kHeaderTop = 6.0f;

// A child of `parent` placed by its top-left corner at (x, y) below the parent's top-left corner.
GameObject& atTopLeft(GameObject& parent, std::string name, float x, float y, glm::vec2 size) {
    // Anchors and pivot are all the top left corner. Heights grow upwards in the UI, so `y` is
    // negated to let callers count downwards.
    return addPlaced(parent, std::move(name), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, size);
}

// Four looks at the valley, two by day and two by night; each button shows one of them.
constexpr std::array<glm::vec4, 4> kThumbnailCrops = {
    glm::vec4{0.05f, 0.15f, 0.7f, 0.95f}, glm::vec4{0.35f, 0.25f, 1.0f, 1.0f},
    glm::vec4{0.1f, 0.2f, 0.75f, 1.0f}, glm::vec4{0.3f, 0.1f, 0.95f, 0.85f}};

// One mission button: "Mission Button/Selected, Thumbnails/0..3, Lock/Icon, Caption".
Prefab missionButton(std::shared_ptr<const UIObjectTheme> theme) {
    // The theme is captured by value, so the recipe shares ownership of it and can run after this
    // function has returned.
    return {"Mission Button", [theme](GameObject& root) {
                RectTransform& rect = root.addComponent<RectTransform>();
                rect.place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, glm::vec2(0.0f), kMissionButton);
                root.addComponent<Image>(glm::vec4(1.0f), ImageShape::RoundedRectangle, 16.0f);
                Button& button = root.addComponent<Button>();
                root.addComponent<UIObjectThemeApplier>(theme);
                LvlButton& cell = root.addComponent<LvlButton>();
                // The lambda holds `cell` by reference, so the listener is given the same cell as
                // its owner.
                button.onClick().add([&cell] { cell.ButtonClicked(); }, &cell);

                // An orange ring round the mission shown, under everything else on the button.
                GameObject& selected = addStretched(root, "Selected");
                // The ring is a full orange plate with a blue one on top, 6 smaller on every side,
                // so just a border 6 wide stays visible.
                selected.addComponent<Image>(palette::accentOrange, ImageShape::RoundedRectangle, 16.0f)
                    .setRaycastTarget(false);
                addInset(selected, "Inside", 6.0f, 6.0f, 6.0f, 6.0f)
                    .addComponent<Image>(rgb(0x24506F), ImageShape::RoundedRectangle, 11.0f)
                    .setRaycastTarget(false);
                selected.setActive(false);

                // Works out at 21 above the centre: the picture then ends 8 below the button's top
                // edge, and its lower edge at -32 clears the caption, which reaches from -76 to
                // -36.
                const glm::vec2 thumbAt{0.0f, (kMissionButton.y - kThumbnail.y) * 0.5f - 8.0f};
                const LoadingPictures& pictures = loadingPictures();
                GameObject& thumbnails = addCentred(root, "Thumbnails", thumbAt, kThumbnail);
                // The four pictures are stacked on the same spot, at the same size. Each one is
                // recorded in the cell with its night flag, so that one can be picked by time of
                // day.
                for (std::size_t i = 0; i < kThumbnailCrops.size(); ++i) {
                    Image& image = addShape(thumbnails, std::to_string(i), glm::vec4(1.0f),
                                            ImageShape::RoundedRectangle, glm::vec2(0.0f), kThumbnail, 10.0f);
                    // Follows the order of kThumbnailCrops: 0 and 1 are day, 2 and 3 are night.
                    // Reordering the crops means changing this test too.
                    const bool night = i >= 2;
                    image.setTexture(night ? pictures.night : pictures.day);
                    image.setTextureCrop(kThumbnailCrops[i]);
                    cell.LevelImage.push_back({Ref<Image>(image), night});
                }
                // Covers exactly the picture's area and is added after the pictures, so it darkens
                // them while they still show through. Unlike the ring, it is left switched on
                // here.
                GameObject& lock = addShape(root, "Lock", rgb(0x05070C, 0.62f), ImageShape::RoundedRectangle,
                                            thumbAt, kThumbnail, 10.0f)
                                       .gameObject();
                addShape(lock, "Icon", glm::vec4(1.0f), ImageShape::Lock, glm::vec2(0.0f), glm::vec2(54.0f));
                cell.lockSprite = lock;
                cell.levelName = addLabel(root, "Caption", "", {0.0f, -kMissionButton.y * 0.5f + 26.0f},
                                          {kMissionButton.x - 12.0f, 40.0f}, typeSize::label, glm::vec4(1.0f),
                                          TextAlignment::MiddleCenter, true);
                cell.selectedSprite = selected;
            }};
}

// One region button: "Region Button/Selected, Caption, Lock". The window names it "Region N",
// writes its caption and binds its click.
Prefab regionButton(std::shared_ptr<const UIObjectTheme> theme) {
    return {"Region Button", [theme](GameObject& root) {
                root.addComponent<RectTransform>().place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f},
                                                         glm::vec2(0.0f), kRegionButton);
                root.addComponent<Image>(glm::vec4(1.0f), ImageShape::RoundedRectangle, 16.0f);
                root.addComponent<Button>();
                root.addComponent<UIObjectThemeApplier>(theme);
                // An orange bar under the caption marks the region shown.
                GameObject& selected =
                    addShape(root, "Selected", palette::accentOrange, ImageShape::RoundedRectangle,
                             {0.0f, -kRegionButton.y * 0.5f + 14.0f}, {kRegionButton.x - 60.0f, 8.0f}, 4.0f)
                        .gameObject();
                // Bar and lock both start hidden, so a fresh button looks unlocked and not chosen.
                selected.setActive(false);
                // The caption leaves room on the right for the lock.
                addLabel(root, "Caption", "", {-22.0f, 0.0f}, {kRegionButton.x - 84.0f, kRegionButton.y},
                         typeSize::label, glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
                // The lock reaches from 72 to 106 right of the centre. The caption, 166 wide and
                // shifted 22 to the left, ends at 61, so the two stay 11 apart.
                GameObject& lock = addShape(root, "Lock", palette::gold, ImageShape::Lock,
                                            {kRegionButton.x * 0.5f - 36.0f, 0.0f}, glm::vec2(34.0f))
                                       .gameObject();
                lock.setActive(false);
            }};
}

// Right of the title: the region buttons, then the page controls "< 2/3 >".
void buildHeaderControls(GameObject& window, MissionsMenuUI& ui, const MenuBuild& menu) {
    GameObject& pages =
        addPlaced(window, "Pages", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-kPadding, -kHeaderTop},
                  {2.0f * kButtonHeight + kPageLabelWidth, kButtonHeight});
    const float side = kButtonHeight;
    // Children are placed from the group's centre, so half its width gives both ends. Each button
    // stands half its side in from its end and so touches the page label, which reaches 55 to
    // either side.
    const float half = (2.0f * side + kPageLabelWidth) * 0.5f;
    // `ui` serves as the listener's owner as well as being captured by reference, which ties the
    // callback to the object it calls.
    ui.previousPageButton =
        addMenuButton(pages, "Previous Page", "<", {-half + side * 0.5f, 0.0f}, glm::vec2(side),
                      menu.themes.secondary, ui, [&ui] { ui.previousPage(); });
    ui.pageLabel = addLabel(pages, "Page", "", glm::vec2(0.0f), {kPageLabelWidth, side}, typeSize::body,
                            glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
    ui.nextPageButton = addMenuButton(pages, "Next Page", ">", {half - side * 0.5f, 0.0f}, glm::vec2(side),
                                      menu.themes.secondary, ui, [&ui] { ui.nextPage(); });

    // Sized for three regions until the window makes its buttons.
    const float rowWidth = 3.0f * kRegionButton.x + 2.0f * kGap;
    // Hung from the window's right edge like the page controls. The offset adds up the padding,
    // the whole width of those controls and two gaps, so the row ends two gaps to their left.
    GameObject& regions =
        addPlaced(window, "Regions", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                  {-kPadding - 2.0f * side - kPageLabelWidth - 2.0f * kGap, -kHeaderTop}, {rowWidth, side});
    GridLayout& layout = regions.addComponent<GridLayout>();
    layout.cellSize = kRegionButton;
    layout.spacing = {kGap, 0.0f};
    layout.fitContent = true;  // with the pivot at the right, the row closes up to the page controls
    ui.regionRow = rectTransformOf(regions);
    // Only the recipe is stored; the row has no region buttons yet.
    ui.regionBtnPrefab = regionButton(menu.themes.secondary);
}

void buildMissionRow(GameObject& body, MissionsMenuUI& ui, const MenuThemes& themes) {
    GameObject& row = atTopLeft(body, "Missions", 0.0f, 0.0f, {kBodyWidth, kRowHeight});
    ScrollRect& scroll = row.addComponent<ScrollRect>();
    // A page fills the row: dragging it stretches past an edge and springs back, turning the page.
    scroll.movementType = MovementType::Elastic;
    // The pivot is at the left, so when the grid fits the content to its cells the first mission
    // stays at the row's left edge and the width changes on the right. Cells follow each other
    // every 176: 164 for the button and 12 for the gap.
    GameObject& content = addPlaced(row, "Content", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                    {kBodyWidth, kMissionButton.y});
    GridLayout& layout = content.addComponent<GridLayout>();
    layout.cellSize = kMissionButton;
    layout.spacing = {kMissionGap, 0.0f};
    layout.fitContent = true;
    scroll.setContent(rectTransformOf(content));
    ui.levelScroll = scroll;
    ui.levelBtnPrefab = missionButton(themes.card);
}

// The mission: name, briefing, the region's progress and the mission types.
void buildMissionColumn(GameObject& body, MissionsMenuUI& ui, const MenuBuild& menu) {
    // The column is stacked by offsets from kInfoTop: name 0 to 56, briefing 66 to 216, progress
    // 230 to 300, mission types from 310. A taller part means moving all those below it.
    ui.levelName = atTopLeft(body, "Level Name", 0.0f, kInfoTop, {kLeftWidth, 56.0f})
                       .addComponent<Text>("", typeSize::title, glm::vec4(1.0f), TextAlignment::MiddleLeft);
    ui.levelName->setBold(true);
    ui.levelName->setOverflow(TextOverflow::Truncate);
    Text& briefing = atTopLeft(body, "Mission Text", 0.0f, kInfoTop + 66.0f, {kLeftWidth, 150.0f})
                         .addComponent<Text>("", typeSize::body, kBriefing, TextAlignment::UpperLeft);
    ui.missionText = briefing;

    GameObject& progress = atTopLeft(body, "Progress", 0.0f, kInfoTop + 230.0f, {kLeftWidth, 70.0f});
    // Caption and value each take half the column, 465 wide, with centres a quarter of the width
    // to either side, so they meet in the middle without overlapping.
    addLabel(progress, "Caption", "REGION PROGRESS", {-kLeftWidth * 0.25f, 16.0f}, {kLeftWidth * 0.5f, 36.0f},
             typeSize::label, kMuted, TextAlignment::MiddleLeft, true);
    ui.missionCompletionLabel =
        addLabel(progress, "Label", "", {kLeftWidth * 0.25f, 16.0f}, {kLeftWidth * 0.5f, 36.0f},
                 typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    GameObject& track = addShape(progress, "Bar", kTrack, ImageShape::RoundedRectangle, {0.0f, -22.0f},
                                 {kLeftWidth, 18.0f}, 9.0f)
                            .gameObject();
    Image& fill = addShape(track, "Fill", palette::accentOrange, ImageShape::RoundedRectangle,
                           glm::vec2(0.0f), {kLeftWidth, 18.0f}, 9.0f);
    // The fill is as large as its track. Progress changes the share of it that is drawn, from the
    // empty start set here, and not its size.
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillAmount(0.0f);
    ui.progressBar = fill;

    // The mission types of the region, unlocked ones only, closing up from the left.
    const float typesTop = kInfoTop + 310.0f;
    GameObject& types = atTopLeft(body, "Mission Types", 0.0f, typesTop, {kLeftWidth, kButtonHeight});
    GridLayout& typeLayout = types.addComponent<GridLayout>();
    // Five cells of 178 and four gaps of 10 make 930, exactly kLeftWidth. A sixth type or a wider
    // cell would no longer fit on one line.
    typeLayout.cellSize = {178.0f, kButtonHeight};
    typeLayout.spacing = {10.0f, 0.0f};
    missionMenuRegionUI& region = types.addComponent<missionMenuRegionUI>();
    region.region = ui.regionNumber;
    ui.regionTypes = region;
    // Matched to missionMenuRegionUI::kTypes by index, so both lists have to keep the same order.
    const std::array<const char*, 5> captions = {"Boss", "Standard", "Driving", "Support", "Mayor"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::string_view type = missionMenuRegionUI::kTypes[i];
        // The object's name is the type with its first letter in upper case, so "abc" would give
        // "Abc"; this needs a type that isn't empty. The callback keeps a view of the type and not
        // a copy, and so relies on the text behind kTypes outliving the button.
        Button& button = addMenuButton(
            types, std::string(1, static_cast<char>(std::toupper(type[0]))) + std::string(type.substr(1)),
            captions[i], glm::vec2(0.0f), typeLayout.cellSize, menu.themes.secondary, ui,
            [&ui, type] { ui.missionTypeButtonPressed(type); });
        region.buttons[i] = button.gameObject();
    }
    // The buttons were all made at the same position, so the grid is laid out once they all exist.
    typeLayout.arrange();
    // Has the same place and size as the mission types and is added after them, so it covers them
    // when shown.
    GameObject& locked = atTopLeft(body, "Region Locked", 0.0f, typesTop, {kLeftWidth, kButtonHeight});
    locked.addComponent<Image>(rgb(0x1B2631, 0.95f), ImageShape::RoundedRectangle, 16.0f);
    addShape(locked, "Icon", palette::gold, ImageShape::Lock, {-kLeftWidth * 0.5f + 60.0f, 0.0f},
             glm::vec2(56.0f));
    // The text starts at -345 from the centre, 32 right of the lock, whose right edge is at -377.
    addLabel(locked, "Text", "This region is locked", {40.0f, 0.0f}, {kLeftWidth - 160.0f, kButtonHeight},
             typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleLeft, true);
    locked.setActive(false);
    region.lockedImage = locked;
}

// A reward or a cost: an icon with its value beside it and a caption above. Returns the value.
Text& addFigure(GameObject& parent, const char* name, const char* caption, ImageShape icon, glm::vec4 color,
                float x, float width) {
    // Sits at kInfoTop whatever its parent, so callers choose just the horizontal place and the
    // width. Inside, the icon takes 16 to 60 from the left edge and the value runs from 70 to 10
    // short of the right edge.
    GameObject& figure = atTopLeft(parent, name, x, kInfoTop, {width, 96.0f});
    figure.addComponent<Image>(rgb(0x1B2631, 0.95f), ImageShape::RoundedRectangle, 12.0f)
        .setRaycastTarget(false);
    addShape(figure, "Icon", color, icon, {-width * 0.5f + 38.0f, -10.0f}, glm::vec2(44.0f));
    addLabel(figure, "Caption", caption, {20.0f, 24.0f}, {width - 40.0f, 30.0f}, 20, kMuted,
             TextAlignment::MiddleLeft, true);
    return addLabel(figure, "Value", "", {30.0f, -12.0f}, {width - 80.0f, 44.0f}, typeSize::body, color,
                    TextAlignment::MiddleLeft, true);
}

// What the mission pays, what it asks of the rifle, what it costs, and the start control.
void buildStartColumn(GameObject& body, MissionsMenuUI& ui, const MenuBuild& menu) {
    // Three figures and the two gaps between them fill the column: with 800 across and a gap of
    // 10, each would be 260 wide.
    const float figure = (kRightWidth - 2.0f * kGap) / 3.0f;
    ui.xpRewardText =
        addFigure(body, "XP Reward", "EXPERIENCE", ImageShape::Star, palette::warningYellow, kRightX, figure);
    ui.moneyRewardText = addFigure(body, "Money Reward", "REWARD", ImageShape::Coin, palette::moneyGreen,
                                   kRightX + figure + kGap, figure);
    ui.energyRequirement = addFigure(body, "Energy Cost", "ENERGY", ImageShape::EnergyBolt,
                                     palette::energyCyan, kRightX + 2.0f * (figure + kGap), figure);

    addLabel(atTopLeft(body, "Requirements Caption", kRightX, kInfoTop + 112.0f, {kRightWidth, 34.0f}),
             "Text", "YOUR RIFLE AGAINST THE MISSION", glm::vec2(0.0f), {kRightWidth, 34.0f}, typeSize::label,
             kMuted, TextAlignment::MiddleLeft, true);
    GameObject& cells = atTopLeft(body, "Rifle", kRightX, kInfoTop + 152.0f, {kRightWidth, 150.0f});
    missionRecommendations& rec = cells.addComponent<missionRecommendations>();
    // Three cells and two gaps of 10 fill the width. The height of 150 holds two rows of 70 with
    // 10 between them, so a third row would run into the start button.
    rec.requirementsCells =
        addRequirementCells(cells, glm::vec2(0.0f), {kRightWidth, 150.0f},
                            {{(kRightWidth - 2.0f * 10.0f) / 3.0f, 70.0f}, {10.0f, 10.0f}, 3});
    ui.rec = rec;

    // Offset by 310 like the mission types on the left, so the bottom rows of both columns line
    // up.
    GameObject& start = atTopLeft(body, "Start", kRightX, kInfoTop + 310.0f, {kRightWidth, kButtonHeight});
    // Named for the sound manager, which plays the start jingle when this starts a mission.
    Button& button = addMenuButton(
        start, "Start Button", "START MISSION", glm::vec2(0.0f), {kRightWidth, kButtonHeight},
        menu.themes.primary, ui, [&ui] { ui.StartButtonPressed(); },
        ButtonIcon{ImageShape::Play, palette::darkText});
    ui.startButton = button;
}

}  // namespace

// Asks for no action rows, because the start button lives in the body, which then reaches down to
// the padding. The window comes back hidden, and the navigator gets hold of it through
// `missionsMenu`.
GameObject& buildMissionsWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kMissionsMenu),
                                               "Missions", WindowPlace::Wide, 0);
    MissionsMenuUI& ui = frame.window.addComponent<MissionsMenuUI>();
    buildHeaderControls(frame.window, ui, menu);
    buildMissionRow(frame.body, ui, menu.themes);
    buildMissionColumn(frame.body, ui, menu);
    buildStartColumn(frame.body, ui, menu);
    menu.navigator.missionsMenu = frame.window;
    return frame.window;
}

}  // namespace rg
