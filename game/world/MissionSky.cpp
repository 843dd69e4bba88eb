/*
 * Builds the sky's discs, stars, clouds and birds under one root and keeps the clouds and birds
 * moving. The builder picks what to create from the look's weather and night flag, then hands the
 * component its parts, the drift and the passing speed. Each frame update slides the clouds and
 * runs the flock through a cycle of waiting, launching, flying and hiding. Building and later
 * launches draw from the same "sky" random stream, so an added or removed draw shifts those that
 * follow.
 */
#include "game/world/MissionSky.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkyRenderer.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// Distances from the eye, far to near: what is farther is drawn first and covered by the rest.
constexpr float kStarDistance = 900.0f;
constexpr float kDiscDistance = 700.0f;
constexpr float kCloudsFrom = 260.0f, kCloudsTo = 640.0f;
// The clouds drift across the line and come back round on the far side of this span.
constexpr float kCloudSpan = 1400.0f;
// Birds rise from the trees this far ahead, and are gone after this long.
constexpr float kFlockFrom = 105.0f, kFlockTo = 145.0f;
// With the wait below, one take-off follows another after roughly 30 to 50 seconds.
constexpr float kFlockLife = 16.0f;
constexpr float kFlockWaitShortest = 14.0f, kFlockWaitLongest = 34.0f;

// Each call makes a new material, so objects meant to share one must share the pointer, as the
// birds do.
MaterialPtr unlit(const char* name, glm::vec4 color, glm::vec3 glow = glm::vec3(0.0f)) {
    return std::make_shared<const Material>(Material{name, color, glow, true});
}

// A round disc facing the eye from `offset`, with a faint halo round it.
void buildDisc(Transform& sky, const char* name, glm::vec3 offset, float radius, glm::vec4 color,
               glm::vec4 halo) {
    // The quarter turn about X points the cylinder's flat end along Z, the axis that lookAt then
    // aims at the origin.
    const Place facing{.eulerDegrees = {90.0f, 0.0f, 0.0f}};
    GameObject& glow = createGameObject(std::string(name) + " halo", &sky);
    // Set 1% farther out, 707 against the disc's 700, so the halo is drawn first and the disc
    // covers its middle.
    glow.transform().setPosition(offset * 1.01f);
    glow.transform().lookAt(glm::vec3(0.0f));
    glow.addComponent<SkyRenderer>(MeshBuilder().cylinder(radius * 2.0f, 0.5f, 18, halo, facing).share(),
                                   unlit("sky halo", glm::vec4(1.0f)));
    GameObject& disc = createGameObject(name, &sky);
    disc.transform().setPosition(offset);
    disc.transform().lookAt(glm::vec3(0.0f));
    disc.addComponent<SkyRenderer>(MeshBuilder().cylinder(radius, 0.5f, 16, color, facing).share(),
                                   unlit("sky disc", glm::vec4(1.0f)));
}

// Small triangles over the upper sky, each turned to the eye; one mesh, one draw.
int buildStars(Transform& sky, RandomStream& random) {
    constexpr int kStars = 180;
    MeshBuilder stars;
    for (int i = 0; i < kStars; ++i) {
        const float around = random.value() * 6.2831853f;
        // Multiplying two draws favours small values, which crowds the stars towards the horizon;
        // the 0.06 keeps them above it. Draws of 0.5 and 0.5 give 0.295.
        const float up = 0.06f + 0.94f * random.value() * random.value();
        const glm::vec3 dir =
            glm::normalize(glm::vec3(std::cos(around) * (1.0f - up), up, std::sin(around) * (1.0f - up)));
        const glm::vec3 centre = dir * kStarDistance;
        // The small nudge along X keeps the cross product from vanishing for a star straight
        // overhead, where normalizing would give NaN.
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir + glm::vec3(0.001f, 0, 0)));
        const glm::vec3 lift = glm::cross(dir, side);
        const float size = 1.6f + 2.2f * random.value();
        const float shade = 0.75f + 0.25f * random.value();
        const glm::vec4 color{shade, shade, std::min(1.0f, shade + 0.12f), 1.0f};
        // The factors 0.5 and 0.87 are the cosine and sine of 60 degrees, which makes the triangle
        // equal-sided with its corners at distance size from the centre.
        glm::vec3 a = centre + lift * size, b = centre - lift * size * 0.5f + side * size * 0.87f,
                  c = centre - lift * size * 0.5f - side * size * 0.87f;
        // The front of a face is the side its winding's cross product points to: towards the eye.
        if (glm::dot(glm::cross(b - a, c - a), -dir) < 0.0f) std::swap(b, c);
        stars.triangle(a, b, c, color);
    }
    createGameObject("Stars", &sky).addComponent<SkyRenderer>(stars.share(), unlit("stars", glm::vec4(1.0f)));
    return kStars;
}

// Three low-poly cloud shapes, each a few flattened puffs in a row.
std::array<MeshPtr, 3> cloudShapes(glm::vec4 color) {
    std::array<MeshPtr, 3> shapes;
    const float puffs[3][4][3] = {
        // x, y, radius of each puff
        {{-30, 0, 20}, {-6, 6, 27}, {20, 2, 22}, {40, -2, 14}},
        {{-22, 0, 18}, {0, 8, 24}, {24, 0, 17}, {0, 0, 0}},
        {{-40, -2, 15}, {-16, 4, 22}, {10, 7, 26}, {34, 0, 18}},
    };
    for (int s = 0; s < 3; ++s) {
        MeshBuilder cloud;
        for (const auto& puff : puffs[s]) {
            // A zero radius marks an unused place in the table: the second shape has three puffs,
            // not four.
            if (puff[2] <= 0.0f) continue;
            cloud.sphere(puff[2], 7, 4, color,
                         Place{.position = {puff[0], puff[1], 0.0f}, .scale = {1.0f, 0.55f, 0.8f}});
        }
        shapes[s] = cloud.share();
    }
    return shapes;
}

// A bird seen from afar: a flat V of two wings, both sides drawn.
MeshPtr birdShape() {
    const glm::vec4 dark = rgb(0x2A2B31);
    MeshBuilder bird;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 root{0.0f}, tip{side * 1.0f, 0.45f, -0.15f}, back{side * 0.2f, 0.0f, -0.3f};
        bird.triangle(root, tip, back, dark);
        // The same wing wound the other way, so that it shows from above and below, and also when
        // a negative flap mirrors the mesh.
        bird.triangle(root, back, tip, dark);
    }
    return bird.share();
}

}  // namespace

// Picks a starting point around the view's level heading and a sideways drift, then starts the
// flight. The flag, the age and the group's active state change together here, and update relies
// on them agreeing.
void MissionSky::launchFlock() {
    RandomStream& random = Random::stream("sky");
    glm::vec3 ahead{0.0f, 0.0f, 1.0f};
    if (const Camera* camera = Camera::main()) {
        const glm::vec3 forward = camera->transform().forward();
        // A camera looking almost straight up or down has no usable level heading, so the +Z
        // default stays, as it does without a camera.
        if (std::abs(forward.x) + std::abs(forward.z) > 0.1f)
            ahead = glm::normalize(glm::vec3(forward.x, 0, forward.z));
    }
    // At most 0.45 radians, about 26 degrees, to each side.
    const float turn = (random.value() - 0.5f) * 0.9f;  // radians either side of the view
    const glm::vec3 dir{ahead.x * std::cos(turn) - ahead.z * std::sin(turn), 0.0f,
                        ahead.x * std::sin(turn) + ahead.z * std::cos(turn)};
    flockStart_ = dir * (kFlockFrom + (kFlockTo - kFlockFrom) * random.value()) + glm::vec3(0.0f, 1.5f, 0.0f);
    // A level direction at right angles to dir, scaled to a speed between -4 and 4; a draw of 0.75
    // gives 2.
    flockHeading_ = glm::vec3(dir.z, 0.0f, -dir.x) * ((random.value() - 0.5f) * 8.0f);
    flockAge_ = 0.0f;
    flying_ = true;
    if (Transform* flock = parts_.flock.get()) flock->gameObject().setActive(true);
}

// Clouds come first because the flock's part returns early, both when there is no flock and while
// it waits.
void MissionSky::update() {
    const float dt = Time::deltaTime();
    for (int i = 0; i < parts_.cloudCount; ++i) {
        Transform* cloud = parts_.clouds[i].get();
        if (cloud == nullptr) continue;
        glm::vec3 p = cloud->position();
        p.x += drift_ * dt;
        // Taking off the whole span keeps the overshoot: 702 becomes -698. Only the +X end is
        // checked, which suits the builder's drift of at least 1.5.
        if (p.x > kCloudSpan * 0.5f) p.x -= kCloudSpan;
        cloud->setPosition(p);
    }

    Transform* flock = parts_.flock.get();
    if (flock == nullptr) return;
    if (!flying_) {
        untilFlock_ -= dt;
        if (untilFlock_ <= 0.0f) launchFlock();
        return;
    }
    flockAge_ += dt;
    // The flight is over: hide the birds and draw the next wait, for example 24 s for a draw of
    // 0.5.
    if (flockAge_ > kFlockLife) {
        flying_ = false;
        flock->gameObject().setActive(false);
        RandomStream& random = Random::stream("sky");
        untilFlock_ = kFlockWaitShortest + (kFlockWaitLongest - kFlockWaitShortest) * random.value();
        return;
    }
    // Climbing ever faster off the trees, drifting aside, and left behind by the train.
    const float t = flockAge_;
    // Worked out from the start and the age, so no error builds up. After 10 s the flock has
    // climbed 30 + 20 = 50, and a passing speed of 10 has put it 80 back along Z.
    flock->setPosition(flockStart_ + flockHeading_ * t +
                       glm::vec3(0.0f, 3.0f * t + 0.2f * t * t, -passing_ * 0.8f * t));
    for (int i = 0; i < kFlockSize; ++i) {
        Transform* bird = parts_.birds[i].get();
        if (bird == nullptr) continue;
        // The offset of 1.3 radians per bird keeps the wings from beating in unison; 9 radians a
        // second is about 1.4 beats.
        const float flap = std::sin(Time::time() * 9.0f + static_cast<float>(i) * 1.3f);
        bird->setLocalScale({1.8f, 1.8f * flap, 1.8f});
    }
}

std::string MissionSky::describe() const {
    const std::string birds = flying_ ? fmt::format("flying {} for {:.1f} s", kFlockSize, flockAge_)
                                      : fmt::format("next in {:.1f} s", untilFlock_);
    return fmt::format("weather={} sun={} moon={} stars={} clouds={} birds=\"{}\"", weatherName(weather_),
                       parts_.sun ? "yes" : "no", parts_.moon ? "yes" : "no", parts_.stars, parts_.cloudCount,
                       birds);
}

// The light's direction is read once, here, so the light must already be turned to its final
// angles. The disc does not follow it later.
MissionSky& buildMissionSky(const MissionLook& look, const Light& sun, int wind, float passing) {
    RandomStream& random = Random::stream("sky");
    GameObject& root = createGameObject("Sky");
    Transform& sky = root.transform();
    MissionSky::Parts parts;

    // The light's disc where it comes from, unless rain hides it.
    const glm::vec3 towardLight = -sun.transform().forward() * kDiscDistance;
    if (look.weather != Weather::Rain) {
        if (look.night) {
            buildDisc(sky, "Moon", towardLight, 17.0f, rgb(0xE9EDF5), glm::vec4(0.75f, 0.82f, 1.0f, 0.16f));
            parts.moon = true;
        } else {
            const float halo = look.weather == Weather::Mist ? 0.45f : 0.3f;
            buildDisc(sky, "Sun disc", towardLight, 24.0f, rgb(0xFFF8E0), glm::vec4(1.0f, 0.93f, 0.7f, halo));
            parts.sun = true;
        }
    }
    // Stars take five draws each, 900 in all, before the clouds take theirs, so a clear night's
    // clouds use a later stretch of the stream than other skies do.
    if (look.night && look.weather == Weather::Clear) parts.stars = buildStars(sky, random);

    // Clouds: grey and many under rain, few in mist; lit by the look's light.
    parts.cloudCount = look.weather == Weather::Rain   ? MissionSky::kMaxClouds
                       : look.weather == Weather::Mist ? 4
                                                       : 8;
    const glm::vec4 cloudColor = look.weather == Weather::Rain ? rgb(0xC8CCD2) : glm::vec4(1.0f);
    const float low = look.weather == Weather::Rain ? 80.0f : 100.0f;
    const std::array<MeshPtr, 3> shapes = cloudShapes(cloudColor);
    for (int i = 0; i < parts.cloudCount; ++i) {
        GameObject& cloud = createGameObject("Cloud", &sky);
        // Each cloud gets its own slice of the circle and strays over at most 70% of it, which
        // keeps clouds from bunching. With 8 clouds a slice is 45 degrees and the stray up to
        // 31.5.
        const float around = (static_cast<float>(i) + random.value() * 0.7f) * 6.2831853f / parts.cloudCount;
        const float away = kCloudsFrom + (kCloudsTo - kCloudsFrom) * random.value();
        cloud.transform().setPosition(
            {std::cos(around) * away, low + 70.0f * random.value(), std::sin(around) * away});
        cloud.transform().setEulerAngles({0.0f, random.value() * 360.0f, 0.0f});
        const float size = 0.8f + 0.7f * random.value();
        cloud.transform().setLocalScale(glm::vec3(size));
        cloud.addComponent<SkyRenderer>(shapes[static_cast<std::size_t>(i) % shapes.size()]);
        parts.clouds[static_cast<std::size_t>(i)] = cloud.transform();
    }

    // A flock, grounded until its first take-off.
    GameObject& flock = createGameObject("Birds", &sky);
    const MeshPtr bird = birdShape();
    const MaterialPtr birdLook = unlit("bird", glm::vec4(1.0f));
    for (int i = 0; i < MissionSky::kFlockSize; ++i) {
        GameObject& one = createGameObject("Bird", &flock.transform());
        // Bird 0 leads; after it odd birds go to the left and even ones to the right, two per
        // rank. Bird 3 has rank 2 and sits at (-5.2, 0.8, -4.4), behind and a little above the
        // leader.
        const float rank = static_cast<float>((i + 1) / 2);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        one.transform().setLocalPosition({side * rank * 2.6f, rank * 0.4f, -rank * 2.2f});
        one.addComponent<SkyRenderer>(bird, birdLook);
        parts.birds[static_cast<std::size_t>(i)] = one.transform();
    }
    // Hidden until launchFlock shows it, in step with a component that starts out waiting.
    flock.setActive(false);
    parts.flock = flock.transform();

    // A negative wind counts as none, so the drift stays positive, as the wrap in update needs.
    // Wind 0 gives 1.5 and wind 3 gives 5.1.
    const float drift = 1.5f + 1.2f * static_cast<float>(std::max(wind, 0));
    return root.addComponent<MissionSky>(look.weather, parts, drift, passing);
}

}  // namespace rg
