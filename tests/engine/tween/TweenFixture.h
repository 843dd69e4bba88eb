// TweenFixture: a headless engine with one object to tween, stepped in whole 1/60 s frames.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace rg::testing {

class TweenFixture : public ::testing::Test {
  protected:
    // Runs frames covering `seconds` of unscaled time.
    void runFor(float seconds) {
        run.step(static_cast<int>(std::lround(seconds / HeadlessRunner::frameSeconds)));
    }

    float x() const { return object.transform().position().x; }

    HeadlessRunner run;
    GameObject& object = createGameObject("Target");
};

}  // namespace rg::testing
