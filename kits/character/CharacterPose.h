// CharacterPose: what the kit asks of a character's model — plain 0..1 weights it sets as the
// character walks, aims, kneels and falls. The model's pose component implements it.
#pragma once

namespace rg {

class CharacterPose {
  public:
    virtual void setWalkWeight(float weight) = 0;
    virtual void setAimWeight(float weight) = 0;
    virtual void setKneelWeight(float weight) = 0;
    virtual void setDieWeight(float weight) = 0;  // 1 lies dead; overrides the others
    virtual float dieWeight() const = 0;

  protected:
    ~CharacterPose() = default;
};

}  // namespace rg
