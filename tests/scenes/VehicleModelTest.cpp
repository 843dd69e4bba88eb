#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Lifetime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "scenes/models/VehicleModel.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

using VehicleModels = ModelFixture;

struct VehicleCase {
    const char* key;
    const char* name;
    const char* feature;  // the part that sets it apart, or null
};

constexpr VehicleCase kVehicles[] = {
    {"sedan", "Sedan", nullptr},       {"suv", "SUV", "spare_wheel"}, {"coupé", "Coupé", nullptr},
    {"taxi", "Taxi", "roof_sign"},     {"limo", "Limo", nullptr},     {"pickup", "Pickup", "bed"},
    {"copcar", "Copcar", "light_bar"},
};

class EveryVehicle : public ModelFixture, public ::testing::WithParamInterface<VehicleCase> {};

TEST_P(EveryVehicle, IsNamedForTheShowcaseStandsOnItsWheelsAndFacesForward) {
    const VehicleCase& c = GetParam();
    GameObject* built = nullptr;
    build([&] { built = buildVehicle(c.key); });
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), c.name) << "the showcase finds it by its lower-cased name";
    EXPECT_EQ(vehicleName(c.key), c.name);

    for (const char* part : {"body", "windows", "headlights", "taillights"}) {
        GameObject* found = built->find(part);
        ASSERT_NE(found, nullptr) << part;
        EXPECT_GT(meshBounds(*found).size().x, 0.0f) << part << " shows nothing";
    }
    if (c.feature != nullptr) {
        EXPECT_NE(built->find(c.feature), nullptr) << c.feature;
    }

    const Bounds whole = modelBounds(*built);
    EXPECT_NEAR(whole.min.y, 0.0f, 1e-3f) << "nothing sinks below the ground";
    EXPECT_GT(modelBounds(*built->find("headlights")).min.z, modelBounds(*built->find("taillights")).max.z);
    EXPECT_GT(whole.size().z, whole.size().x * 2.0f) << "long along Z, narrow across X";

    struct Wheel {
        const char* name;
        float side;  // -1 left (-X), +1 right
        float end;   // +1 front (+Z), -1 rear
    };
    for (const Wheel w : {Wheel{"wheel_front_left", -1, 1}, Wheel{"wheel_front_right", 1, 1},
                          Wheel{"wheel_rear_left", -1, -1}, Wheel{"wheel_rear_right", 1, -1}}) {
        GameObject* wheel = built->find(w.name);
        ASSERT_NE(wheel, nullptr) << w.name;
        const glm::vec3 axle = wheel->transform().position();
        EXPECT_GT(axle.x * w.side, 0.5f) << w.name;
        EXPECT_GT(axle.z * w.end, 0.5f) << w.name;
        // Centred on its axle and as tall as it is long: turning it about X spins it in place.
        const Bounds own = meshBounds(*wheel);
        EXPECT_LT(glm::length(own.centre()), 1e-3f) << w.name;
        EXPECT_NEAR(own.size().y, own.size().z, 1e-3f) << w.name;
        wheel->transform().setLocalEulerAngles({37.0f, 0, 0});
        EXPECT_LT(glm::length(modelBounds(*wheel).centre() - axle), 0.02f)
            << w.name << " wobbles when it turns";
        wheel->transform().setLocalEulerAngles({0, 0, 0});
        EXPECT_NEAR(modelBounds(*wheel).min.y, 0.0f, 1e-3f) << w.name << " must touch the ground";
    }
}

// Test names take ASCII letters only, so "Coupé" shows as "Coup".
std::string caseName(const ::testing::TestParamInfo<VehicleCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Garage, EveryVehicle, ::testing::ValuesIn(kVehicles), caseName);

TEST_F(VehicleModels, KeysAreTheLowerCaseNamesAndAnythingElseBuildsNothing) {
    for (std::size_t i = 0; i < kVehicleKeys.size(); ++i)
        EXPECT_EQ(vehicleName(kVehicleKeys[i]), kVehicleNames[i]);
    GameObject* built = reinterpret_cast<GameObject*>(1);
    build([&] {
        createGameObject("Holder");
        built = buildVehicle("Coupé");  // the display name is not a key
    });
    EXPECT_EQ(built, nullptr);
    EXPECT_EQ(run_.activeScene().rootCount(), 1u);
    EXPECT_EQ(vehicleName("tank"), "");
}

// What a player goes by on the stand: the colours and the silhouettes.
TEST_F(VehicleModels, EachVehicleReadsAsWhatItIs) {
    std::map<std::string, GameObject*> v;
    build([&] {
        createGameObject("Stand");
        for (std::string_view key : kVehicleKeys) v[std::string(key)] = buildVehicle(key);
    });
    const auto height = [&](const char* key) { return modelBounds(*v[key]->find("body")).max.y; };
    const auto length = [&](const char* key) { return modelBounds(*v[key]).size().z; };

    EXPECT_EQ(dominantColor(*v["taxi"]->find("body")), palette::taxiYellow);
    EXPECT_EQ(dominantColor(*v["limo"]->find("body")), palette::limoBlack);
    const GameObject& copcar = *v["copcar"]->find("body");
    EXPECT_GT(areaShare(copcar, palette::black), 0.3f);
    EXPECT_GT(areaShare(copcar, palette::policeWhite), 0.1f) << "black and white";

    // The limo is the longest, the coupé the lowest; only the pickup's cab stands as tall as the SUV.
    for (const char* other : {"sedan", "suv", "coupé", "taxi", "pickup", "copcar"}) {
        EXPECT_GT(length("limo"), length(other) + 1.5f) << other;
    }
    for (const char* other : {"sedan", "suv", "taxi", "limo", "pickup", "copcar"}) {
        EXPECT_LT(height("coupé"), height(other) - 0.15f) << other;
    }
    for (const char* other : {"sedan", "coupé", "taxi", "limo", "copcar"}) {
        EXPECT_GT(height("suv"), height(other) + 0.3f) << other;
    }
    // The sign and the light bar sit on the roof.
    EXPECT_GT(modelBounds(*v["taxi"]->find("roof_sign")).min.y, height("taxi") - 0.01f);
    EXPECT_GT(modelBounds(*v["copcar"]->find("light_bar")).min.y, height("copcar") - 0.01f);
    // The pickup's bed lies behind the cab and is open: every upward face inside its sides is
    // the floor, well below their tops.
    const GameObject& bed = *v["pickup"]->find("bed");
    const Bounds box = modelBounds(bed);
    EXPECT_LT(box.max.z, modelBounds(*v["pickup"]->find("windows")).min.z + 0.1f);
    float highestInside = 0.0f;
    const auto& faces = bed.getComponent<MeshRenderer>()->mesh()->vertices;
    for (std::size_t i = 0; i < faces.size(); i += 3) {
        const glm::vec3 centre = (faces[i].position + faces[i + 1].position + faces[i + 2].position) / 3.0f;
        const bool inside =
            std::abs(centre.x) < 0.6f && centre.z > box.min.z + 0.2f && centre.z < box.max.z - 0.2f;
        if (inside && faces[i].normal.y > 0.5f) highestInside = std::max(highestInside, centre.y);
    }
    EXPECT_LT(highestInside, box.max.y - 0.25f) << "the bed has a lid";
}

}  // namespace
}  // namespace rg
