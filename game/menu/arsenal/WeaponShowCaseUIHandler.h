// WeaponShowCaseUIHandler: places the first of a set of showcase models at a centre point when it
// first starts, and keeps the set as a stack with that one selected.
#pragma once

#include <stack>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Transform;

class WeaponShowCaseUIHandler : public Component {
  public:
    // --- Set in the scene
    Ref<Transform> centrePoint;
    std::vector<Ref<GameObject>> allGuns;

    Ref<GameObject> currentlySelectedGun;  // the first of allGuns once started
    std::stack<Ref<GameObject>> inGunStack;

    void start() override;
    std::string describe() const override;
};

}  // namespace rg
