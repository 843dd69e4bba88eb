// A headless engine with the UI hooked in, and small builders for test screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace rg {

class UiSceneTest : public ::testing::Test {
  protected:
    UiSceneTest() { Screen::setSize(1920, 1080); }
    ~UiSceneTest() override { Screen::setSize(1920, 1080); }

    // Builds the scene "Test" with `build` and steps one frame so start() has run.
    void load(std::function<void(Scene&)> build) {
        installUi(run.engine());
        run.registerScene("Test", 0, std::move(build));
        run.loadScene("Test");
        run.step();
    }

    GameObject& object(const std::string& path) {
        GameObject* found = run.find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <class T>
    T& get(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    HeadlessRunner run;
};

// A UI object with an image, placed by anchors, pivot, anchored position and size.
inline GameObject& addPanel(GameObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject& o = createUiObject(std::move(name), parent);
    rectTransformOf(o)->place(anchorMin, anchorMax, pivot, position, size);
    o.addComponent<Image>(glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    return o;
}

// A centred button (image + button) that counts its clicks into `clicks`.
inline GameObject& addButton(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                             int& clicks) {
    GameObject& o =
        addPanel(parent, std::move(name), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
    o.addComponent<Button>().onClick().add([&clicks] { ++clicks; });
    return o;
}

// A 1000-wide viewport "View" (centred) over 3000-wide "Content" whose left edge starts at the
// viewport's left edge; returns the scroll view.
inline ScrollRect& addScrollView(GameObject& canvas) {
    GameObject& view =
        addPanel(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 300});
    GameObject& content = createUiObject("Content", view);
    rectTransformOf(content)->place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3000, 0});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    scroll.setContent(rectTransformOf(content));
    return scroll;
}

}  // namespace rg
