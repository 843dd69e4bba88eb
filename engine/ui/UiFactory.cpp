/*
 * Creates named objects and gives them a RectTransform straight away, so callers get them ready to
 * place; rectTransformOf() reaches it later by casting the object's transform.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rg {

GameObject& createCanvas(std::string name, int sortOrder) {
    GameObject& object = createGameObject(std::move(name));
    object.addComponent<RectTransform>();
    object.addComponent<Canvas>().setSortOrder(sortOrder);
    return object;
}

GameObject& createUiObject(std::string name, GameObject& parent) {
    // The parent is given at creation, so the object already hangs under it when its RectTransform
    // is added and positioned.
    GameObject& object = createGameObject(std::move(name), &parent.transform());
    object.addComponent<RectTransform>().setAnchoredPosition(glm::vec2(0.0f));
    return object;
}

RectTransform* rectTransformOf(GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

}  // namespace rg
