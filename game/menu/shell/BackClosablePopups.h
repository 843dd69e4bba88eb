// BackClosablePopups: the pop-ups the system back key closes, in the order they lie on top of one
// another, the last on top.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace rg {

class GameObject;

class BackClosablePopups {
  public:
    // Makes `popup` one the back key closes with `close` (what its close or no control does).
    void add(GameObject& popup, std::function<void()> close);
    // Closes the topmost pop-up that is shown (true), or finds none shown (false).
    bool closeTopmost();

  private:
    struct Closable {
        Ref<GameObject> popup;
        std::function<void()> close;
    };
    std::vector<Closable> popups_;  // bottom to top
};

}  // namespace rg
