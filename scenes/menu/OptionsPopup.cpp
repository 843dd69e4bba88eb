/*
 * Builds the options popup: ten rows in two columns, eight with a pair of choices and two with a
 * step down and a step up. Constant tables hold each row's captions and the OptionsMenuUI handler
 * it calls, so two loops can build them all. A tap calls that handler with a number: 1 or 0 for a
 * choice, -1 or 1 for a step. The cells and value labels are stored in OptionsMenuUI, and the
 * finished popup in the navigator.
 */
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/OptionsMenuCell.h"
#include "game/menu/shell/OptionsMenuUI.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {

using namespace menuLayout;
constexpr int kRowsPerColumn = 5;
constexpr float kRowHeight = 124.0f;  // a 120 px target and a little air
constexpr float kBelowTitle = 130.0f;
constexpr glm::vec2 kSize{1560.0f, kBelowTitle + kRowsPerColumn * kRowHeight + kPadding};
constexpr glm::vec2 kChoice{160.0f, kButtonHeight};
constexpr float kColumn = 740.0f;
constexpr float kChoicesRight = 320.0f;  // the right end of a row's two choices, from its centre
// Measured up from the panel's centre: the top edge, less the title space and half a row. The
// fifth row's centre lies 4 * 124 = 496 lower, which leaves exactly kPadding beneath that row.
constexpr float kFirstRowY = kSize.y * 0.5f - kBelowTitle - kRowHeight * 0.5f;

using Press = void (OptionsMenuUI::*)(std::int32_t);

struct Row {
    const char* name;
    const char* label;
    const char* yes;
    const char* no;
    // A pointer to member, so the table can name a handler before there is an OptionsMenuUI to
    // call it on.
    Press press;
};

// Two columns of five rows: the five settings; then the advert consent, the rows for play and the
// two aim speeds (kSteppers).
constexpr std::array<Row, 8> kRows = {{
    {"Music", "Music", "ON", "OFF", &OptionsMenuUI::musicButtonPressed},
    {"Sound", "Sound effects", "ON", "OFF", &OptionsMenuUI::audioButtonPressed},
    {"Notifications", "Energy reminders", "ON", "OFF", &OptionsMenuUI::notifsButtonPressed},
    {"Blood", "Blood", "ON", "OFF", &OptionsMenuUI::bloodButtonPressed},
    {"Graphics", "High-quality graphics", "ON", "OFF", &OptionsMenuUI::graphicsButtonPressed},
    {"Adverts", "Personalised adverts", "YES", "NO", &OptionsMenuUI::adsConsentButtonPressed},
    {"Kill Cam", "Kill cam", "ON", "OFF", &OptionsMenuUI::killCamButtonPressed},
    {"Invert Look", "Invert up and down", "ON", "OFF", &OptionsMenuUI::invertVerticalButtonPressed},
}};

// Where the rows after the five settings keep their cells.
constexpr std::array<Ref<OptionsMenuCell> OptionsMenuUI::*, 3> kLaterCells = {
    &OptionsMenuUI::adsConsentCell, &OptionsMenuUI::killCamCell, &OptionsMenuUI::invertVerticalCell};

// A speed: its value between a step down ("-") and a step up ("+").
struct Stepper {
    const char* name;
    const char* label;
    Press press;
    Ref<Text> OptionsMenuUI::*value;
};

constexpr std::array<Stepper, 2> kSteppers = {{
    {"Mouse Aim", "Mouse aim speed", &OptionsMenuUI::mouseSensitivityPressed,
     &OptionsMenuUI::mouseSensitivityValue},
    {"Touch Aim", "Touch aim speed", &OptionsMenuUI::touchSensitivityPressed,
     &OptionsMenuUI::touchSensitivityValue},
}};

// The centre of the i-th row of the two columns.
constexpr glm::vec2 rowCentre(std::size_t i) {
    // Rows 0 to 4 fill the left column, later ones the right. Row 7 lands at x = 370, third from
    // the top, as 7 % 5 = 2.
    return {(i < kRowsPerColumn ? -0.5f : 0.5f) * kColumn,
            kFirstRowY - static_cast<float>(i % kRowsPerColumn) * kRowHeight};
}

// One choice of a row. The tapped choice becomes the selected object, and the tapped choice is
// always the one now stored, so it takes the selected colour in every state but the normal one,
// which the options colour themselves.
Button& addChoice(GameObject& row, const char* name, const char* caption, float x, OptionsMenuUI& options,
                  Press press, std::int32_t value) {
    GameObject& o = addCentred(row, name, {x, 0.0f}, kChoice);
    o.addComponent<Image>(glm::vec4(1.0f), ImageShape::RoundedRectangle, 16.0f);
    Button& button = o.addComponent<Button>();
    // Made float before the division, since dividing whole bytes would drop the fraction: 0xF2
    // gives 242 / 255, about 0.95. The colours are read once, here, so changing them in options
    // later does not alter this block.
    const glm::vec4 selected = glm::vec4(options.selectedColor) / 255.0f;
    ColorBlock colors;
    colors.normalColor = glm::vec4(options.deselctedColor) / 255.0f;
    colors.highlightedColor = selected;
    colors.pressedColor = selected * 0.85f;
    colors.selectedColor = selected;
    button.setColors(colors);
    // The listener copies the handler and the value but holds options by reference, so it must not
    // run once that component is gone.
    button.onClick().add([&options, press, value] { (options.*press)(value); }, &options);
    addLabel(o, "Text", caption, glm::vec2(0.0f), kChoice, typeSize::body, glm::vec4(1.0f),
             TextAlignment::MiddleCenter, true);
    return button;
}

}  // namespace

GameObject& buildOptionsPopup(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const PopupFrame frame = buildPopupFrame(menu, "Options Pop-up", "Options", kSize);
    OptionsMenuUI& options = frame.root.addComponent<OptionsMenuUI>();
    // Both colours must be set before the rows are built, because addChoice reads them.
    options.selectedColor = glm::u8vec4(0xF2, 0x9F, 0x05, 0xFF);   // the accent orange
    options.deselctedColor = glm::u8vec4(0x2E, 0x3A, 0x46, 0xFF);  // slate

    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& r = kRows[i];
        GameObject& row = addCentred(frame.panel, r.name, rowCentre(i), {kColumn - kGap, kRowHeight});
        addLabel(row, "Label", r.label, {-188.0f, 0.0f}, {328.0f, kRowHeight}, typeSize::body,
                 glm::vec4(1.0f), TextAlignment::MiddleLeft);
        OptionsMenuCell& cell = row.addComponent<OptionsMenuCell>();
        // Placed back from kChoicesRight: with a 16 px gap, No spans 160 to 320 and Yes -16 to
        // 144, just clear of the label, which ends at -24.
        cell.yesButton =
            addChoice(row, "Yes", r.yes, kChoicesRight - kChoice.x * 1.5f - kGap, options, r.press, 1);
        cell.noButton = addChoice(row, "No", r.no, kChoicesRight - kChoice.x * 0.5f, options, r.press, 0);
        // The first rows go into allCells by index, so their order in kRows decides which cell is
        // which. The rest count from zero in kLaterCells: with five entries in allCells, row 5
        // becomes adsConsentCell. A row added to kRows needs a place in one of the two.
        if (i < options.allCells.size()) {
            options.allCells[i] = cell;
        } else {
            options.*kLaterCells[i - options.allCells.size()] = cell;
        }
    }
    for (std::size_t i = 0; i < kSteppers.size(); ++i) {
        const Stepper& st = kSteppers[i];
        // Numbering carries on after kRows, so the speeds take places 8 and 9, the last two of the
        // right column.
        GameObject& row =
            addCentred(frame.panel, st.name, rowCentre(kRows.size() + i), {kColumn - kGap, kRowHeight});
        addLabel(row, "Label", st.label, {-188.0f, 0.0f}, {328.0f, kRowHeight}, typeSize::body,
                 glm::vec4(1.0f), TextAlignment::MiddleLeft);
        const float down = kChoicesRight - kChoice.x * 1.5f - kGap - 40.0f;
        addTextButton(row, "Slower", "-", {down, 0.0f}, {kButtonHeight, kButtonHeight}, false)
            .onClick()
            .add([&options, press = st.press] { (options.*press)(-1); }, &options);
        // Stored through the member pointer, so each speed fills its own field of options; "1.00"
        // is only the text the label starts with.
        options.*st.value = addLabel(row, "Value", "1.00", {down + 120.0f, 0.0f}, {110.0f, kRowHeight},
                                     typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
        addTextButton(row, "Faster", "+", {down + 240.0f, 0.0f}, {kButtonHeight, kButtonHeight}, false)
            .onClick()
            .add([&options, press = st.press] { (options.*press)(1); }, &options);
    }
    addCloseButton(frame, menu, [&nav] { nav.optionsButtonPressed(); });
    nav.optionsPop = frame.root;
    return frame.root;
}

}  // namespace rg
