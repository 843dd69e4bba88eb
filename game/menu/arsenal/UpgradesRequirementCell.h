// UpgradesRequirementCell: one row of the upgrades window's requirements panel — what the selected
// mission asks of one statistic, with a tick when the equipped rifle meets it and a warning sign
// otherwise, red when the mission makes the upgrade mandatory and yellow when it only advises it.
#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RequirementCheck.h"

namespace rg {

class GameObject;
class Image;
class Text;

class UpgradesRequirementCell : public Component {
  public:
    // --- Set in the scene
    RequiredStat stat = RequiredStat::Damage;  // which statistic the row compares
    Ref<Text> reqValue;                        // the asked value
    Ref<GameObject> tick;
    Ref<Image> warningSign;
    glm::vec4 yellowColor{1.0f}, redColor{1.0f};

    float valueRequired = 0.0f, valueCurrent = 0.0f;  // the values last compared

    // Stores both values, writes the row and returns whether the requirement is met.
    bool initValues(float required, float current, std::string_view modifier, std::string_view appender);
    // Writes the asked value in `modifier`'s format followed by `appender`, and the mark.
    void initCells(std::string_view modifier, std::string_view appender);

    std::string describe() const override;
};

}  // namespace rg
