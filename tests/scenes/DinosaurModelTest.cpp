#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/DinoFallDust.h"
#include "game/world/DinoGait.h"
#include "scenes/models/DinosaurModel.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

struct Species {
    const char* name;
    std::function<GameObject&()> build;
    std::vector<std::string> legs;
};

// These lists must stay above the species table. Objects at namespace scope in one file are
// initialised from top to bottom, and the table copies the lists while it is being built.
const std::vector<std::string> kTwoLegs = {"leg_left", "leg_right"};
const std::vector<std::string> kFourLegs = {"leg_front_left", "leg_front_right", "leg_back_left",
                                            "leg_back_right"};

const Species kSpecies[] = {
    {"Raptor", []() -> GameObject& { return buildRaptor(); }, kTwoLegs},
    {"Triceratops", []() -> GameObject& { return buildTriceratops(); }, kFourLegs},
    {"Rex", []() -> GameObject& { return buildRex(); }, kTwoLegs},
};

// The angle of a turn; from the axis part, which keeps its precision near no turn at all (acos of
// w loses it there: one rounding step of w reads as 0.04 degrees).
float turnDegrees(glm::quat q) {
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(q.x, q.y, q.z)), std::abs(q.w)));
}

class EveryDinosaur : public ModelFixture, public ::testing::WithParamInterface<Species> {
  protected:
    GameObject& dino() {
        if (dino_ == nullptr) dino_ = &build([this] { GetParam().build(); });
        return *dino_;
    }
    Transform& part(const std::string& path) {
        GameObject* found = dino().find(path);
        if (found == nullptr) throw std::runtime_error("no part " + path);
        return found->transform();
    }
    // One of the species in a scene of its own on `run`, to pose from a fresh start.
    GameObject& buildAlone(HeadlessRunner& run) {
        GameObject* built = nullptr;
        run.registerScene("Pose", 0, [&](Scene&) { built = &GetParam().build(); });
        run.loadScene("Pose");
        return *built;
    }
    GameObject* dino_ = nullptr;
};

TEST_P(EveryDinosaur, HasItsPartsStandsOnItsFeetAndFacesForward) {
    GameObject& d = dino();
    EXPECT_EQ(d.name(), GetParam().name);
    GameObject* hide = d.find("Object06");
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->parent(), &d) << "the skinner looks for a direct child";
    EXPECT_NE(hide->getComponent<MeshRenderer>(), nullptr);
    for (std::string p : {"head", "head/jaw", "tail"}) EXPECT_NE(d.find(p), nullptr) << p;
    ASSERT_NE(d.getComponent<DinoGait>(), nullptr);

    EXPECT_NEAR(modelBounds(d).min.y, 0.0f, 0.02f);
    // Each leg is measured by itself, because the minimum of the whole model would still be zero
    // with one foot down and another in the air.
    for (const std::string& leg : GetParam().legs) {
        ASSERT_NE(d.find(leg), nullptr) << leg;
        EXPECT_NEAR(modelBounds(*d.find(leg)).min.y, 0.0f, 0.02f) << leg << " does not reach the ground";
    }
    const Bounds head = modelBounds(*d.find("head")), tail = modelBounds(*d.find("tail"));
    // Forward is +Z. With a hide that ends at z = 2.0, the centre of the head has to lie beyond
    // 1.5; the tail is held to the same slack at the other end.
    EXPECT_GT(head.centre().z, modelBounds(*hide).max.z - 0.5f) << "the head leads";
    EXPECT_LT(tail.centre().z, modelBounds(*hide).min.z + 0.5f) << "the tail trails";
    EXPECT_NEAR(modelBounds(d).centre().x, 0.0f, 0.05f) << "built along the Z axis";
}

TEST_P(EveryDinosaur, ASkinOnTheHideCoversTheWholeAnimal) {
    GameObject& d = dino();
    const auto skin =
        std::make_shared<const Material>(Material{"Skins/dusk", glm::vec4(0.8f, 0.7f, 0.9f, 1.0f)});
    // Only the hide is given the material, and the step lets a frame run before the other parts
    // are read. The comparison below is between shared pointers, so a part holding an equal copy
    // would fail.
    d.find("Object06")->getComponent<MeshRenderer>()->setMaterial(skin);
    run_.step();
    std::vector<std::string> parts = GetParam().legs;
    parts.insert(parts.end(), {"head", "head/jaw", "tail"});
    for (const std::string& p : parts)
        EXPECT_EQ(d.find(p)->getComponent<MeshRenderer>()->material(), skin) << p;
}

// One row per pose the animator asks for: stride (as a share of the run rate), attack and fall
// weights, and what a player must see.
struct Pose {
    const char* label;
    float runShare;
    float attack;
    float fall;
    bool legsSwing;
    bool headLunges;
    bool liesOnItsSide;
};

constexpr Pose kPoses[] = {
    {"standing", 0.0f, 0.0f, 0.0f, false, false, false},
    {"running", 1.0f, 0.0f, 0.0f, true, false, false},
    {"biting", 0.0f, 1.0f, 0.0f, false, true, false},
    {"biting on the run", 1.0f, 1.0f, 0.0f, true, true, false},
    {"half into a bite", 0.0f, 0.5f, 0.0f, false, false, false},
    {"dead while running", 1.0f, 0.0f, 1.0f, false, false, true},
    {"dead while biting", 0.0f, 1.0f, 1.0f, false, false, true},
};

// How far the body's nose is tipped up, in degrees (negative: down).
float noseUpDegrees(const Transform& body) {
    return glm::degrees(std::asin(std::clamp(body.forward().y, -1.0f, 1.0f)));
}

TEST_P(EveryDinosaur, PosesFollowStrideAttackAndFall) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.label);
        HeadlessRunner run;
        GameObject* d = &buildAlone(run);
        DinoGait& gait = *d->getComponent<DinoGait>();
        const glm::vec3 headAtRest = d->find("head")->transform().localPosition();
        const glm::vec3 bodyAtRest = d->find("Object06")->transform().localPosition();
        const float hipsAtRest = d->find("Object06")->transform().position().y;
        gait.setStrideRate(gait.shape().runStrideRate * pose.runShare);
        gait.setAttackWeight(pose.attack);
        gait.setFallWeight(pose.fall);

        // Sample a quarter and a half stride on: swinging legs differ, still legs do not.
        const float quarter = 0.25f / gait.shape().runStrideRate;
        run.advanceSeconds(quarter);
        std::vector<glm::quat> first;
        for (const std::string& leg : GetParam().legs)
            first.push_back(d->find(leg)->transform().localRotation());
        run.advanceSeconds(quarter * 0.5f);
        const glm::quat body = d->find("Object06")->transform().localRotation();
        for (std::size_t i = 0; i < first.size(); ++i) {
            const glm::quat now = d->find(GetParam().legs[i])->transform().localRotation();
            // Against the body, so a rolled body with still legs reads as still.
            const float swing = turnDegrees(glm::inverse(body) * now);
            EXPECT_EQ(swing > 5.0f, pose.legsSwing) << GetParam().legs[i] << " swing " << swing;
            if (!pose.legsSwing) {
                EXPECT_LT(turnDegrees(glm::inverse(first[i]) * now), 0.01f) << "legs must stop";
            }
        }

        const glm::vec3 head = d->find("head")->transform().localPosition();
        // Where the head sits on the body, however the body is tipped: the lunge reaches out of it.
        const Transform& bodyAt = d->find("Object06")->transform();
        const glm::vec3 headOnBody =
            glm::inverse(bodyAt.localRotation()) * (head - bodyAt.localPosition()) + bodyAtRest;
        if (pose.headLunges) {
            EXPECT_GT(headOnBody.z, headAtRest.z + 0.5f * gait.shape().lungeDistance) << "the head lunges forward";
            // Over one snap the jaw gapes wide and shuts again.
            float widest = 0.0f, narrowest = 180.0f;
            for (int frame = 0; frame < 30; ++frame) {
                run.step();
                const float gape = turnDegrees(d->find("head/jaw")->transform().localRotation());
                widest = std::max(widest, gape);
                narrowest = std::min(narrowest, gape);
            }
            EXPECT_GT(widest, 0.8f * gait.shape().jawOpenDegrees);
            EXPECT_LT(narrowest, 0.3f * widest);
        }
        if (pose.attack == 0.0f && !pose.liesOnItsSide) {
            EXPECT_NEAR(head.z, headAtRest.z, 1e-4f);
        }

        // Lying on its side: the body's up points sideways, its hips are near the ground and it
        // has slid on along its heading. Alive, it rears into a bite as far as the bite has gone.
        const Transform& hideAt = d->find("Object06")->transform();
        const Bounds hide = modelBounds(*d->find("Object06"));
        if (pose.liesOnItsSide) {
            EXPECT_LT(std::abs(hideAt.up().y), 0.05f);
            EXPECT_LT(hideAt.position().y, hipsAtRest - 0.2f);
            EXPECT_NEAR(hide.min.y, 0.0f, 0.25f) << "it lies on the ground, not in it or above it";
            EXPECT_NEAR(hideAt.localPosition().z - bodyAtRest.z, gait.shape().fallSlide, 0.05f) << "the slide";
        } else {
            EXPECT_NEAR(noseUpDegrees(hideAt), gait.shape().rearDegrees * pose.attack, 1.0f);
            EXPECT_NEAR(hideAt.localPosition().z, bodyAtRest.z, 1e-4f) << "no slide alive";
        }
    }
}

// A hit's flinch, by the part struck: what moves, and which way.
struct Flinch {
    const char* label;
    bool head;
    float side;  // the flank struck: +1 its right, -1 its left
    float headNoseUp;  // degrees the head turns up against its rest, at least
    float bodyLeansRight;  // sign of the body's up leaning to its right (+), left (-) or not (0)
};

constexpr Flinch kFlinches[] = {
    {"a head shot snaps the head up", true, 0.0f, 20.0f, 0.0f},
    {"a shot in the right flank rolls it left", false, 1.0f, 0.0f, -1.0f},
    {"a shot in the left flank rolls it right", false, -1.0f, 0.0f, 1.0f},
};

TEST_P(EveryDinosaur, AHitFlinchesThePartStruckAwayFromTheShotAndRecovers) {
    for (const Flinch& flinch : kFlinches) {
        SCOPED_TRACE(flinch.label);
        HeadlessRunner run;
        GameObject* d = &buildAlone(run);
        DinoGait& gait = *d->getComponent<DinoGait>();
        gait.setStrideRate(0.0f);
        run.step();
        // The head's turn against the body's, so a head carried by a rolling body reads as still.
        const auto headOnBody = [&] {
            return glm::inverse(d->find("Object06")->transform().localRotation()) *
                   d->find("head")->transform().localRotation();
        };
        const glm::quat headAtRest = headOnBody();
        if (flinch.head) {
            gait.setHeadFlinch(1.0f);
        } else {
            gait.setBodyFlinch(1.0f, flinch.side);
        }
        run.step();
        const glm::vec3 nose = glm::inverse(headAtRest) * headOnBody() * glm::vec3(0, 0, 1);
        const float headUp = glm::degrees(std::asin(std::clamp(nose.y, -1.0f, 1.0f)));
        const glm::vec3 up = d->find("Object06")->transform().up();
        if (flinch.head) {
            EXPECT_GT(headUp, flinch.headNoseUp);
            EXPECT_GT(up.y, 0.999f) << "the body stays put for a head shot";
        } else {
            EXPECT_LT(std::abs(headUp), 1.0f) << "the head rides with the body";
            EXPECT_GT(up.x * flinch.bodyLeansRight, 0.15f) << "leans away from the shot: up=" << up.x;
        }
        gait.setHeadFlinch(0.0f);
        gait.setBodyFlinch(0.0f, 0.0f);
        run.step();
        EXPECT_GT(d->find("Object06")->transform().up().y, 0.999f) << "recovered";
    }
}

TEST_P(EveryDinosaur, TheDeathFallThrowsUpOnePuffOfDustThatSettles) {
    HeadlessRunner run;
    GameObject* d = &buildAlone(run);
    DinoGait& gait = *d->getComponent<DinoGait>();
    const DinoFallDust& dust = *d->getComponent<DinoFallDust>();
    GameObject& cloud = *d->find("fall_dust");
    gait.setFallWeight(0.5f);
    run.advanceSeconds(0.2f);
    EXPECT_FALSE(cloud.activeSelf()) << "no dust before the body meets the ground";
    EXPECT_EQ(dust.describe(), "dust=none");
    gait.setFallWeight(1.0f);
    run.step();
    EXPECT_TRUE(cloud.activeSelf());
    EXPECT_EQ(dust.describe(), "dust=rising");
    run.advanceSeconds(DinoFallDust::kSeconds + 0.1f);
    EXPECT_FALSE(cloud.activeSelf());
    EXPECT_EQ(dust.describe(), "dust=settled");
    run.advanceSeconds(1.0f);
    EXPECT_FALSE(cloud.activeSelf()) << "one puff per death";
}

using RaptorDetail = ModelFixture;

TEST_F(RaptorDetail, FarOffItIsDrawnWithAFractionOfItsTriangles) {
    GameObject& raptor = build([] { buildRaptor(); });
    std::size_t full = 0, coarse = 0;
    for (const char* part : {"Object06", "head", "head/jaw", "tail", "leg_left", "leg_right"}) {
        const MeshRenderer& renderer = *raptor.find(part)->getComponent<MeshRenderer>();
        const MeshDetail& detail = renderer.detail();
        ASSERT_NE(detail.coarse, nullptr) << part;
        EXPECT_EQ(*detail.pick(renderer.mesh(), detail.coarseFrom - 1.0f), renderer.mesh()) << part << " up close";
        EXPECT_EQ(*detail.pick(renderer.mesh(), detail.coarseFrom + 1.0f), detail.coarse) << part << " far off";
        EXPECT_NE(detail.pick(renderer.mesh(), 1000.0f), nullptr) << part << " is never dropped";
        full += renderer.mesh()->triangleCount();
        coarse += detail.coarse->triangleCount();
    }
    EXPECT_LT(coarse * 2, full) << "coarse " << coarse << " of " << full;
}

// The result becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates, so names in the species table must keep to that.
std::string speciesName(const ::testing::TestParamInfo<Species>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Herd, EveryDinosaur, ::testing::ValuesIn(kSpecies), speciesName);

}  // namespace
}  // namespace rg
