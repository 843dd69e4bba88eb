/*
 * Builds the rifles, the train and the raptor in headless scenes and checks the part paths, sizes,
 * materials and motion they come with. Most tests hand a builder to the fixture's build, which
 * runs it while a scene loads and returns the first root object; parts are then found by
 * slash-separated paths from that root. Still shapes are measured through meshBounds in each
 * part's local space. Steam and legs are read only after run_ has advanced the scene's time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/ChimneySteam.h"
#include "scenes/models/DinosaurModel.h"
#include "scenes/models/RifleModel.h"
#include "scenes/models/TrainModel.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

using Models = ModelFixture;

TEST_F(Models, EveryRifleHasThePartsTheUpgradeShowcaseLooksUp) {
    for (std::string_view key : kRifleKeys) {
        // A fresh runner for each key keeps one rifle to a scene, so no lookup can find parts of
        // the rifle before.
        HeadlessRunner run;
        GameObject* rifle = nullptr;
        run.registerScene("Rifle", 0, [&](Scene&) { rifle = buildRifle(key); });
        run.loadScene("Rifle");
        ASSERT_NE(rifle, nullptr) << key;
        EXPECT_EQ(rifle->name(), key);
        // The number is part of the path: M24 is 1, so its body is at player_weapon/sniper1/body.
        const std::string p = "player_weapon/sniper" + std::to_string(rifleNumber(key));
        for (const char* part : {"/body", "/trigger", "/bullet_case"}) {
            GameObject* found = rifle->find(p + part);
            ASSERT_NE(found, nullptr) << key << p << part;
            EXPECT_NE(found->getComponent<MeshRenderer>(), nullptr) << key << part;
        }
        // Each upgrade piece is bigger than the one before, and only the first shows.
        struct Kind {
            const char* path;
            int axis;  // the measure that grows: z for length, y for depth
        };
        for (const Kind kind : {Kind{"/muzzle_brakes/muzzle_brake", 2}, Kind{"/scopes/scope", 2},
                                Kind{"/magazines/magazine", 1}}) {
            // Starting from zero, the strict comparison also fails a first piece without a mesh,
            // whose box is zero.
            float previous = 0.0f;
            for (int n = 1; n <= kRiflePieces; ++n) {
                GameObject* piece = rifle->find(p + kind.path + std::to_string(n));
                ASSERT_NE(piece, nullptr) << key << kind.path << n;
                EXPECT_EQ(piece->activeSelf(), n == 1) << key << kind.path << n;
                const float size = meshBounds(*piece).size()[kind.axis];
                EXPECT_GT(size, previous) << key << kind.path << n << " is not bigger than the one before";
                previous = size;
            }
        }
        const MeshRenderer* body = rifle->find(p + "/body")->getComponent<MeshRenderer>();
        ASSERT_NE(body->material(), nullptr);
        // Rifle numbers 1 to 7 take materials 8 to 14: M24 wears Materials/sniper8, Blaze A80
        // Materials/sniper14.
        EXPECT_EQ(body->material()->name, "Materials/sniper" + std::to_string(rifleNumber(key) + 7));
    }
}

TEST_F(Models, RifleKeysMapToNumbersAndUnknownKeysBuildNothing) {
    EXPECT_EQ(rifleNumber("M24"), 1);
    EXPECT_EQ(rifleNumber("Blaze A80"), 7);
    EXPECT_EQ(rifleNumber("m24"), 0);
    // A non-null marker, never dereferenced: the null seen at the end can only have come from
    // buildRifle.
    GameObject* built = reinterpret_cast<GameObject*>(1);
    build([&] {
        // build returns the scene's first root, so the scene needs one even when no rifle is made;
        // a root count of one then shows that the unknown key left nothing behind.
        createGameObject("Holder");
        built = buildRifle("Water Pistol");
    });
    EXPECT_EQ(built, nullptr);
    EXPECT_EQ(run_.activeScene().rootCount(), 1u);
}

TEST_F(Models, RifleMaterialsLoadByResourcePath) {
    defineRifleMaterials();
    for (int n = 8; n <= 14; ++n) {
        EXPECT_NE(Resources::load<Material>("Materials/sniper" + std::to_string(n)), nullptr) << n;
    }
    const auto upgrade = Resources::load<Material>("Materials/upgrade");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_GT(upgrade->emissive.r, 0.0f) << "the highlight glows";
}

TEST_F(Models, TrainCarsSitOnTheRailsOneBehindAnother) {
    GameObject& train = build([] { buildTrain(); });
    EXPECT_EQ(train.tag(), "Train");
    // Cars follow one another towards negative z, and the locomotive itself has to stand below z =
    // 1.
    float previousZ = 1.0f;
    for (const char* car : {"locomotive", "wagon1", "wagon2"}) {
        GameObject* found = train.find(car);
        ASSERT_NE(found, nullptr) << car;
        GameObject* wheels = found->find("wheels");
        ASSERT_NE(wheels, nullptr) << car;
        // The box is in the wheels' own space, so the mesh itself must have its lowest point at
        // kRailTop; transforms play no part in this check.
        EXPECT_NEAR(meshBounds(*wheels).min.y, kRailTop, 1e-3f) << car << " wheels must stand on the rails";
        EXPECT_LT(found->transform().position().z, previousZ) << car;
        previousZ = found->transform().position().z;
    }
}

TEST_F(Models, SteamLeavesTheChimneyAndRisesSwellingAndFadingWithoutEverDrifting) {
    GameObject& train = build([] { buildTrain(); });
    GameObject* chimney = train.find("locomotive/chimney");
    ASSERT_NE(chimney, nullptr);
    chimney->addComponent<ChimneySteam>();
    // Over several lives, every puff stays in its column above the mouth, and by height the puffs
    // grow and fade, so the youngest is the smallest, most solid one at the bottom.
    for (int sample = 0; sample < 12; ++sample) {
        // Twelve steps of 0.77 s follow the steam for 9.24 s, catching the puffs at different
        // heights.
        run_.advanceSeconds(0.77);
        struct Seen {
            float height, size, opacity;
        };
        std::vector<Seen> seen;
        for (int n = 1; n <= ChimneySteam::kPuffs; ++n) {
            GameObject* puff = chimney->find("puff" + std::to_string(n));
            ASSERT_NE(puff, nullptr) << n;
            // Local to the chimney, so the limit of 4 below bounds rise and sideways drift
            // together.
            const glm::vec3 at = puff->transform().localPosition();
            EXPECT_GE(at.y, 0.0f) << n;
            EXPECT_LT(glm::length(at), 4.0f) << "puff" << n << " has wandered off";
            // The alpha is read from each puff's material; one material shared by all would give
            // equal alphas and fail the last check.
            seen.push_back({at.y, puff->transform().localScale().x,
                            puff->getComponent<MeshRenderer>()->material()->color.a});
        }
        // A puff's number doesn't tell its height, so sorting comes before neighbours are
        // compared.
        std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.height < b.height; });
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_GT(seen[i].size, seen[i - 1].size) << "sample " << sample;
            // Neighbours may be equally opaque, unlike their sizes, which must differ; the check
            // after the loop still demands a fade from bottom to top.
            EXPECT_LE(seen[i].opacity, seen[i - 1].opacity) << "sample " << sample;
        }
        EXPECT_GT(seen.front().opacity, seen.back().opacity) << "sample " << sample;
    }
}

TEST_F(Models, RaptorLegsSwingInTurnWhileItMoves) {
    GameObject& raptor = build([] { buildRaptor(); });
    for (const char* part : {"Object06", "head", "head/jaw", "tail", "leg_left", "leg_right"}) {
        EXPECT_NE(raptor.find(part), nullptr) << part;
    }
    run_.advanceSeconds(0.15);
    const float left = raptor.find("leg_left")->transform().localRotation().x;
    const float right = raptor.find("leg_right")->transform().localRotation().x;
    // Two legs at rest would both read zero and pass the mirror check below, so a real swing is
    // required first.
    EXPECT_GT(std::abs(left), 0.05f);
    EXPECT_NEAR(left, -right, 1e-4f) << "one leg forward, the other back";
}

}  // namespace
}  // namespace rg
