/*
 * Turns button presses into stored settings and colours the rows from what is stored. Each handler
 * that changes a setting writes first and then calls initialiseAllButtonStates, which reads the
 * store back, so the panel keeps no copy of its own that could drift. The five plain rows take
 * their keys from kRowKeys by index, the consent row goes by whether a key exists, and the rows
 * for play are read through MissionOptions.
 */
#include "game/menu/shell/OptionsMenuUI.h"

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/control/GDPRDialogue.h"
#include "game/control/MissionOptions.h"
#include "game/menu/shell/OptionsMenuCell.h"
#include "game/menu/shell/ShowToggle.h"

namespace rg {

namespace {

// Channels become floats before the division, so 0 to 255 maps onto 0 to 1: the default selected
// colour (242, 159, 5, 255) gives about (0.95, 0.62, 0.02, 1).
glm::vec4 toColor(glm::u8vec4 c) {
    return glm::vec4(c) / 255.0f;
}

}  // namespace

void OptionsMenuUI::start() {
    initialiseAllButtonStates();
}

// This and the next four handlers pick their key by position, so reordering kRowKeys would make
// buttons store the wrong setting.
void OptionsMenuUI::musicButtonPressed(std::int32_t yesorno) {
    store(kRowKeys[0], yesorno);
}
void OptionsMenuUI::audioButtonPressed(std::int32_t yesorno) {
    store(kRowKeys[1], yesorno);
}
void OptionsMenuUI::notifsButtonPressed(std::int32_t yesorno) {
    store(kRowKeys[2], yesorno);
}
void OptionsMenuUI::bloodButtonPressed(std::int32_t yesorno) {
    store(kRowKeys[3], yesorno);
}
void OptionsMenuUI::graphicsButtonPressed(std::int32_t yesorno) {
    store(kRowKeys[4], yesorno);
}

void OptionsMenuUI::store(std::string_view key, std::int32_t yesorno) {
    Settings::instance().setInt(key, yesorno);
    initialiseAllButtonStates();
}

void OptionsMenuUI::adsConsentButtonPressed(std::int32_t yesorno) {
    const bool consent = yesorno != 0;
    Settings& settings = Settings::instance();
    // The row is coloured by the key's presence alone, so declining has to delete the key; storing
    // a 0 would still show as yes.
    if (consent) {
        settings.setString(GDPRDialogue::kConsentKey, "");
    } else {
        settings.deleteKey(GDPRDialogue::kConsentKey);
    }
    AdsManager::Instance().InitiliaseAds(consent);
    initialiseAllButtonStates();
}

void OptionsMenuUI::killCamButtonPressed(std::int32_t yesorno) {
    store(MissionOptions::kKillCamKey, yesorno);
}
void OptionsMenuUI::invertVerticalButtonPressed(std::int32_t yesorno) {
    store(MissionOptions::kInvertVerticalKey, yesorno);
}
void OptionsMenuUI::mouseSensitivityPressed(std::int32_t steps) {
    stepSensitivity(MissionOptions::kMouseSensitivityKey, steps);
}
void OptionsMenuUI::touchSensitivityPressed(std::int32_t steps) {
    stepSensitivity(MissionOptions::kTouchSensitivityKey, steps);
}

// Steps from the speed MissionOptions reads, the same one the panel shows, rather than from the
// raw setting. Any key other than the mouse one is taken as touch.
void OptionsMenuUI::stepSensitivity(std::string_view key, std::int32_t steps) {
    Settings& settings = Settings::instance();
    const MissionOptions now = MissionOptions::read(settings);
    const float current =
        key == MissionOptions::kMouseSensitivityKey ? now.mouseSensitivity : now.touchSensitivity;
    settings.setFloat(key, MissionOptions::stepSensitivity(current, steps));
    initialiseAllButtonStates();
}

void OptionsMenuUI::optionsButtonPressed() {
    toggleShown(&gameObject());
}

void OptionsMenuUI::initialiseAllButtonStates() {
    const Settings& settings = Settings::instance();
    // allCells and kRowKeys are walked by one index, so both must keep the same length and order.
    for (std::size_t row = 0; row < allCells.size(); ++row)
        colourRow(allCells[row], settings.getInt(kRowKeys[row]) != 0);
    colourRow(adsConsentCell, settings.hasKey(GDPRDialogue::kConsentKey));
    const MissionOptions play = MissionOptions::read(settings);
    colourRow(killCamCell, play.killCam);
    colourRow(invertVerticalCell, play.invertVertical);
    if (Text* value = mouseSensitivityValue.get()) value->setText(formatFixed(play.mouseSensitivity, 2));
    if (Text* value = touchSensitivityValue.get()) value->setText(formatFixed(play.touchSensitivity, 2));
}

void OptionsMenuUI::colourRow(const Ref<OptionsMenuCell>& cell, bool yes) const {
    const OptionsMenuCell* row = cell.get();
    // An absent cell is skipped, and below so is either button missing from a cell.
    if (!row) return;
    const glm::vec4 selected = toColor(selectedColor);
    const glm::vec4 deselected = toColor(deselctedColor);
    if (Button* no = row->noButton.get()) changeNormalColourOfThisButton(*no, yes ? deselected : selected);
    if (Button* yesButton = row->yesButton.get())
        changeNormalColourOfThisButton(*yesButton, yes ? selected : deselected);
}

void OptionsMenuUI::changeNormalColourOfThisButton(Button& btn, glm::vec4 ipColor) {
    // The block is copied, changed and set back whole, which keeps its other colours.
    ColorBlock colors = btn.colors();
    colors.normalColor = ipColor;
    btn.setColors(colors);
}

std::string OptionsMenuUI::describe() const {
    const Settings& settings = Settings::instance();
    std::string out;
    // These are the raw numbers: a stored 2 prints as 2, though its row is coloured as yes.
    for (std::string_view key : kRowKeys) out += fmt::format("{}={} ", key, settings.getInt(key));
    const MissionOptions play = MissionOptions::read(settings);
    return out + "personalisedAds=" + (settings.hasKey(GDPRDialogue::kConsentKey) ? "yes" : "no") +
           fmt::format(" killCam={:d} invertVertical={:d} aimSensitivityMouse={:g} aimSensitivityTouch={:g}",
                       play.killCam, play.invertVertical, play.mouseSensitivity, play.touchSensitivity);
}

}  // namespace rg
