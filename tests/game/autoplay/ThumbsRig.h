// ThumbsRig: what the autoplay player's thumbs work on, on a bare stage — the sniper on a walk
// strip along +Z with the mission's controls on a canvas and the over-the-shoulder camera, and a
// frame step that lets the player's hands act once per frame, as the player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AimControl.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/StickWalk.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/MissionControls.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"

namespace rg::testing {

class ThumbsRig : public ::testing::Test {
  protected:
    static constexpr float kStripBack = -10.0f;
    static constexpr float kStripFront = 2.4f;

    ThumbsRig() {
        Screen::setSize(1920, 1080);
        installUi(run.engine());
        GameObject& ground = createGameObject("Roof");
        player = &createGameObject("Player");
        player->setTag("Player");
        motor = &player->addComponent<CharacterMotor>();
        motor->setWalkStrip(WalkStrip::line(&ground.transform(), {0.0f, 0.0f, kStripBack}, {0.0f, 0.0f, kStripFront}));
        RifleSpec steady;
        steady.stability = 100.0f;  // no sway: the aim is where the thumb put it
        steady.zoom = 4.0f;
        rifle = &player->addComponent<SniperRifle>(steady);
        GameObject& eye = createGameObject("Eye");
        eye.setTag("MainCamera");
        eye.addComponent<Camera>();
        eye.addComponent<SniperCamera>(*motor, *rifle);
        GameObject& canvas = createCanvas("Canvas");
        controls = addMissionControls(canvas, *motor, *rifle);
        run.step();
        aim = AimControl(*rifle, *controls.aimPad, *controls.input);
        walk = StickWalk(*controls.stick, *motor);
    }
    ~ThumbsRig() override { hands.releaseAll(); }

    // Runs frames, letting `act` use the hands once before each, until it returns true or the
    // frames run out; returns the frames it took (`frames` + 1 when it never did).
    int actUntil(int frames, const std::function<bool()>& act) {
        for (int i = 0; i < frames; ++i) {
            if (act()) return i;
            run.step();
        }
        return frames + 1;
    }
    double now() const { return run.realTime(); }

    HeadlessRunner run;
    GameObject* player = nullptr;
    CharacterMotor* motor = nullptr;
    SniperRifle* rifle = nullptr;
    MissionControls controls;
    AutoplayHands hands;
    AimControl aim;
    StickWalk walk;
};

}  // namespace rg::testing
