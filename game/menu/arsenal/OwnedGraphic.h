// OwnedGraphic: the "owned" marker on an item of a shop list. Its label names the item by key,
// and the marker is shown exactly while the player owns that item; the list that holds the
// markers refreshes them after every change of selection or ownership.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Text;

class OwnedGraphic : public Component {
  public:
    Ref<Text> myText;  // set in the scene: the label whose text is the item's key

    // The key the label names; empty without a label.
    const std::string& key() const;
    // Shows the marker when `owned`, hides it otherwise.
    void setOwned(bool owned);

    std::string describe() const override;
};

}  // namespace rg
