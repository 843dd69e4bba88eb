// ShowcaseCarousel: a ring of seven showcase models, the arsenal's rifles or the garage's vehicles,
// named in carousel order one seventh of a turn apart; turning the carousel to a position brings
// that model to the front. It keeps the list button last tapped selected. The navigator keeps the
// angle of the model at the front, which it reaches through this class alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class GameObject;

class ShowcaseCarousel : public Component {
  public:
    static constexpr float kStepDegrees = 360.0f / 7.0f;  // between two positions
    static constexpr float kTurnSeconds = 1.0f;
    using Names = std::array<std::string_view, 7>;

    std::int32_t currentButtonIndex = 0;  // the position at the front, 0..6
    Ref<Button> currentB;                 // the list button kept selected
    Ref<GameObject> scrollPanel;          // set in the scene: the list beside the carousel

    // The name of the model at the front; outside 0..6 the warning "NO WEAPON FOUND" and the
    // empty text.
    std::string_view frontName() const;
    // The part that turns of the model at the front (its showcase handler's); null when there
    // is none.
    GameObject* frontTurningPart() const;

    void onDisable() override;
    void update() override;
    // `position=3 front="Taxi"`
    std::string describe() const override;

  protected:
    // `names` in carousel order; `firstButton` is the path under the list of the button kept
    // selected until another is tapped.
    ShowcaseCarousel(const Names& names, std::string_view firstButton);

    // Turns the carousel over a second to `index` x one seventh of a turn about the vertical; a
    // turn under way gives way to the new one rather than pull against it.
    void turnTo(std::int32_t index);

  private:
    std::string_view nameAt(std::int32_t index) const;  // empty outside 0..6

    const Names& names_;
    std::string_view firstButton_;
    bool alreadyFirstTime = false;  // the first frame has chosen the button to keep selected
};

}  // namespace rg
