// RequirementsCell: one statistic a mission asks of the rifle — the required value, and a tick
// when the equipped rifle meets it or a warning sign when it does not (red when the selected
// mission makes the upgrade mandatory, yellow otherwise).
//
// fillRequirementCells, below, fills a panel's six cells at once; every requirements panel of
// the game (the missions window, its pop-up, the upgrades window) goes through it.
#pragma once

#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/common/MissionRequirement.h"

namespace rg {

class Image;
class Text;
struct LevelModel;

class RequirementsCell : public Component {
  public:
    // --- Set in the scene
    Ref<Text> reqValue;      // the required value as text
    Ref<GameObject> tick;    // shown when the requirement is met
    Ref<Image> warningSign;  // shown, coloured, when it is not
    glm::vec4 yellowColor{1.0f, 0.76f, 0.0f, 1.0f};
    glm::vec4 redColor{0.88f, 0.28f, 0.23f, 1.0f};
    // The statistic judged, which decides the comparison (a shorter reload is the better one).
    // fillRequirementCells sets it from the cell's place in its panel.
    RequiredStat stat = RequiredStat::Damage;

    // --- The values last compared
    float valueRequired = 0.0f;
    float valueCurrent = 0.0f;

    // Writes the required value (formatted with `modifier`, then `appender`) and the mark.
    void initCells(std::string_view modifier, std::string_view appender);
    // Keeps both values, then initCells; true when the requirement is met.
    bool initValues(float required, float current, std::string_view modifier, std::string_view appender);
    bool met() const { return isRequirementMet(stat, valueRequired, valueCurrent); }

    // `stat=Range required=700 current=800 met=true`
    std::string describe() const override;
};

// Fills a panel's cells, in kRequiredStats order, with what `mission` asks against the rifle's
// `current` statistics: every cell is shown, then each statistic the mission does not ask for is
// hidden. Returns whether every asked statistic is met (true when none is asked). A panel with
// fewer than six cells judges only those; missing cells are skipped.
bool fillRequirementCells(std::span<const Ref<RequirementsCell>> cells, const LevelModel& mission,
                          const WeaponStats& current);
// Shows every cell of the panel.
void showRequirementCells(std::span<const Ref<RequirementsCell>> cells);

}  // namespace rg
