// HudReading: what the human-paced player reads off the mission HUD, as a person does: the
// objective line ("Down the poachers 0/1", "Stand on the pad", "Stand on the pad 40%", "Outlast
// the waves 2/5"), the edge arrows that point at threats off the screen (danger red for one
// biting the train), and the marker that shows where a poacher's last shot came from.
//
// Each is looked up by its path under the active scene's root, as the HUD names them; a HUD
// without one of them reads as "absent" for it, and the player makes do with what it sees.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace rg {

class Scene;

struct HudObjective {
    enum class Kind { Absent, DownThePoachers, StandOnThePad, OutlastTheWaves, Unknown };
    Kind kind = Kind::Absent;
    int done = 0;      // N of "N/M"
    int total = 0;     // M of "N/M"
    int percent = -1;  // P of "Stand on the pad P%"; -1 without it
};

// The objective a line states; Unknown for a line of another form.
HudObjective parseObjective(std::string_view line);
const char* objectiveName(HudObjective::Kind kind);  // "down the poachers", ...

// A way to turn that the HUD points: a unit vector on the screen, x to the right and y up.
struct HudPointer {
    glm::vec2 direction{0.0f};
    bool danger = false;  // the arrow's threat bites the train
};

class HudReading {
  public:
    static constexpr std::string_view kObjectivePath = "Canvas/HUD/Objective/Text";
    static constexpr std::string_view kArrowsPath = "Canvas/HUD/Threat Arrows";
    static constexpr std::string_view kShotMarkerPath = "Canvas/HUD/Shot Marker";

    static HudObjective objective(const Scene& scene);
    // The arrow to follow: the first danger-red one, else the first shown; nothing when none shows.
    static std::optional<HudPointer> arrow(const Scene& scene);
    // Where the last poacher's shot came from, while its marker shows.
    static std::optional<HudPointer> shotMarker(const Scene& scene);
};

}  // namespace rg
