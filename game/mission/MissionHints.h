// MissionHints: one-line hints the first time something happens in the first missions — the
// first dinosaur, the first reload, the pad opening — each shown once per save.
//
// That a hint was seen is kept in the settings store ("hintDinosaur", "hintReload", "hintPad"
// set to 1), beside "TutorialCompleted": it is about this player's first steps on this device
// and save folder, not part of the game's progress, so the saved state file's layout (shared
// with its template and read by every screen) stays as it is. A new save folder starts with a
// new settings store, so its player sees the hints again.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameManager;
class GameObject;
class SniperRifle;
class Text;

class MissionHints : public Component {
  public:
    static constexpr int kLastMissionWithHints = 3;  // missions 1 to 3 of their type
    static constexpr float kSeconds = 5.0f;          // real seconds a hint shows

    enum class Hint { Dinosaur, Reload, Pad };
    struct Entry {
        Hint hint;
        const char* key;   // the settings key that remembers it was shown
        const char* text;  // what the player reads
    };
    static const std::array<Entry, 3>& hints();

    // --- Set in the scene
    Ref<GameManager> game;
    Ref<SniperRifle> rifle;
    Ref<GameObject> box;  // the hint's panel, hidden between hints
    Ref<Text> label;      // the line in it

    // Shows `hint` unless it was shown before in this save (and remembers that it is).
    void happened(Hint hint);

    void awake() override;
    void lateUpdate() override;
    // `showing="hintReload" seen=dinosaur,reload`
    std::string describe() const override;

  private:
    bool enabledForMission() const;
    void show(const Entry& entry);

    const Entry* showing_ = nullptr;
    const Entry* waiting_ = nullptr;  // one that came while another was showing
    float age_ = 0.0f;
};

}  // namespace rg
