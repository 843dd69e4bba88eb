// ArsenalCell: one statistic row of the arsenal: the present value's bar over the bar of the
// fully upgraded value, and the text of both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Image;
class Text;

class ArsenalCell : public Component {
  public:
    // --- Set in the scene
    Ref<Image> progressBar;     // filled to the present value
    Ref<Image> incProgressBar;  // behind it, filled to the fully upgraded value
    Ref<Text> text;
};

}  // namespace rg
