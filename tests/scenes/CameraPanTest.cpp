/*
 * Checks the camera's drift clip over one period against a sine swing in yaw about a resting
 * heading.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "scenes/models/CameraPan.h"

namespace rg {
namespace {

TEST(CameraPan, TheDriftClipSwingsAsASineWaveAroundTheHeading) {
    const glm::quat rest = Transform::lookRotation(glm::normalize(glm::vec3(-15.5f, -2.2f, -14.0f)));
    constexpr float kAmplitude = 8.0f, kPeriod = 24.0f;
    const auto clip = cameraPanClip(rest, kAmplitude, kPeriod);
    EXPECT_EQ(clip->length(), kPeriod);
    EXPECT_FALSE(clip->movesPosition());
    for (float t = 0.0f; t <= kPeriod; t += 0.7f) {
        // At t = 6.3, just past a quarter period, the sine is 0.997 and the yaw 7.98.
        const float yaw = kAmplitude * std::sin(2.0f * std::numbers::pi_v<float> * t / kPeriod);
        const glm::quat expected = Transform::euler({0.0f, yaw, 0.0f}) * rest;
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(clip->rotationAt(t), expected)), 1.0f, 1e-6f) << t;
    }
}

}  // namespace
}  // namespace rg
