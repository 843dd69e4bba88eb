// OptionsMenuUI: the options pop-up — five yes/no settings kept in the settings store, and the
// player's answer on personalised adverts. In each row the button that matches the stored value
// is drawn in the selected colour and the other in the deselected colour.
//
//   row  key         what reads it
//   0    "music"     the sound manager: music plays only when 1
//   1    "audio"     the sound manager: effects play only when 1
//   2    "notifs"    stored
//   3    "blood"     stored
//   4    "graphics"  stored
//
// The advert row stores the answer exactly as the start-up screen does ("GDPRShown" present for
// yes, absent for no) and passes it to the advertising service at once. The rows for play
// (MissionOptions.h) switch the kill cam and the inverted look, and step the aim's speed for the
// mouse and for touch, each shown beside its two steps.
#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class OptionsMenuCell;
class Text;

class OptionsMenuUI : public Component {
  public:
    static constexpr std::array<std::string_view, 5> kRowKeys = {"music", "audio", "notifs", "blood",
                                                                 "graphics"};

    // --- Set in the scene
    glm::u8vec4 selectedColor{242, 159, 5, 255};
    glm::u8vec4 deselctedColor{46, 58, 70, 255};
    std::array<Ref<OptionsMenuCell>, 5> allCells;  // in the row order above
    Ref<OptionsMenuCell> adsConsentCell;           // the advert row; may be absent
    Ref<OptionsMenuCell> killCamCell;              // the rows for play; each may be absent
    Ref<OptionsMenuCell> invertVerticalCell;
    Ref<Text> mouseSensitivityValue;  // the aim speeds as they are now
    Ref<Text> touchSensitivityValue;

    // --- The rows' buttons: the yes buttons pass 1, the no buttons 0
    void musicButtonPressed(std::int32_t yesorno);
    void audioButtonPressed(std::int32_t yesorno);
    void notifsButtonPressed(std::int32_t yesorno);
    void bloodButtonPressed(std::int32_t yesorno);
    void graphicsButtonPressed(std::int32_t yesorno);
    // 1 agrees to personalised adverts, 0 declines.
    void adsConsentButtonPressed(std::int32_t yesorno);
    void killCamButtonPressed(std::int32_t yesorno);
    void invertVerticalButtonPressed(std::int32_t yesorno);
    // The aim speed `steps` steps up (negative: down), kept in its range.
    void mouseSensitivityPressed(std::int32_t steps);
    void touchSensitivityPressed(std::int32_t steps);

    // Shows the pop-up when hidden, hides it when shown.
    void optionsButtonPressed();

    // Colours every row by its stored value (any value but 0 counts as yes) and shows the speeds.
    void initialiseAllButtonStates();
    // Replaces only the normal colour of the button's colour block.
    static void changeNormalColourOfThisButton(Button& btn, glm::vec4 ipColor);

    void start() override;
    std::string describe() const override;

  private:
    void store(std::string_view key, std::int32_t yesorno);
    void colourRow(const Ref<OptionsMenuCell>& cell, bool yes) const;
    void stepSensitivity(std::string_view key, std::int32_t steps);
};

}  // namespace rg
