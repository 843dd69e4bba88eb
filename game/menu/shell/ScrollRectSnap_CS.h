// ScrollRectSnap_CS: a sideways list of buttons in a scroll view that settles with the button
// nearest a centre marker on the marker, and clicks each button that becomes the nearest one.
// Tapping a label can also glide the list to that label's button (glideTo).
//
// While the player drags, the list neither clicks buttons nor glides: it follows the finger, and
// on release settles and clicks the nearest button. A glide that is under way when a drag begins
// stops there. When two buttons are equally near, only one is clicked: the later of them in the
// list. A glide clicks each button it carries across the centre; a glide those clicks ask for is
// refused, so they never turn it aside from the button the player tapped. A new tap's glide
// takes the place of the one under way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class Button;
class RectTransform;

class ScrollRectSnap_CS : public Component {
  public:
    static constexpr float kSettleRate = 5.0f;    // share of the gap closed per second, settling
    static constexpr float kGlideRate = 7.0f;     // the same while gliding to a tapped button
    static constexpr float kGlideSeconds = 0.4f;  // how long a glide pulls the list

    // --- Set in the scene
    Ref<RectTransform> panel;       // the scroll view's content, moved sideways
    std::vector<Ref<Button>> bttn;  // the list's buttons in order, at least two, each with a "Text" child
    Ref<RectTransform> center;      // where the nearest button settles

    // --- State
    std::int32_t minButtonNum = 0;  // the button nearest the centre
    bool clickedToMove = false;     // a glide runs; set by glideTo, cleared when the glide ends
    std::vector<float> distance;    // each button's distance from the centre, screen pixels
    bool dragging = false;

    // --- Bound to the scroll view's drag start and end
    void StartDrag();
    void EndDrag();

    // Starts the glide to the button labelled `label` in place of any under way and returns true;
    // asked for by the click of a button the glide carries across the centre, it returns false
    // and nothing changes.
    bool glideTo(std::string label);
    // The glide to the button whose label reads `clickedWPText` (any case); with no such button,
    // towards the list's start. Run it as a routine; while the player drags it ends at once.
    Routine MoveToClicked(std::string clickedWPText);
    // Puts the button labelled `label` (any case) on the centre at once, with no glide and no
    // click, and makes it the nearest; a glide under way stops. Nothing changes with no such button.
    void jumpTo(std::string_view label);
    // Pulls the panel's anchored x towards `position` by this frame's share.
    void LerpToBttn(float position);
    // Selects button `number` and clicks it.
    void triggerButton(std::int32_t number);
    // The text of a list button's "Text" child; empty without one.
    static std::string_view labelOf(const Button& button);

    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    RoutineHandle glide_;                // the glide under way, if any
    bool clickingWhileGliding_ = false;  // triggerButton is clicking a button a glide carries past
};

}  // namespace rg
