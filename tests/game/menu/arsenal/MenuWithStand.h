// MenuWithStand: the menu's small scene (MenuFixture) with the stand beside the navigator, as the
// menu builds it, so the stand and the showcases follow the windows.
#pragma once

#include "game/menu/arsenal/ShowcaseStand.h"
#include "tests/game/menu/shell/MenuFixture.h"

namespace rg::testing {

class MenuWithStand : public MenuFixture {
  protected:
    void extendMenu() override { GameObject::findByName("Navigator")->addComponent<ShowcaseStand>(); }
};

}  // namespace rg::testing
