// A headless engine with an empty scene, and probes that write what the kit tells them into one
// journal, so a test can read the order things happened in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "kits/character/CharacterPose.h"
#include "kits/character/HealthListener.h"
#include "kits/character/HitReceiver.h"

namespace rg {

using Journal = std::vector<std::string>;

// A model's pose that only keeps its weights.
class PoseProbe : public Component, public CharacterPose {
  public:
    void setWalkWeight(float w) override { walk = w; }
    void setAimWeight(float w) override { aim = w; }
    void setKneelWeight(float w) override { kneel = w; }
    void setDieWeight(float w) override { die = w; }
    float dieWeight() const override { return die; }
    float walk = 0, aim = 0, kneel = 0, die = 0;
};

class ReceiverProbe : public HitReceiver {
  public:
    ReceiverProbe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void OnHit(const HitRecord& hit) override {
        journal_.push_back(fmt::format("{} hit {:g}", label_, hit.damage));
    }

  private:
    Journal& journal_;
    std::string label_;
};

class ListenerProbe : public HealthListener {
  public:
    explicit ListenerProbe(Journal& journal) : journal_(journal) {}
    void OnTakenHit(const HitRecord& hit) override {
        journal_.push_back(fmt::format("taken {:g}", hit.damage));
    }
    void OnDead() override { journal_.push_back("dead"); }
    void OnResurrect() override { journal_.push_back("resurrected"); }

  private:
    Journal& journal_;
};

class CharacterTest : public ::testing::Test {
  protected:
    CharacterTest() {
        run.registerScene("Test", 0, [](Scene&) {});
        run.loadScene("Test");
    }
    HeadlessRunner run;
    Journal journal;
};

}  // namespace rg
