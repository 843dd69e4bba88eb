#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/render/GlApi.h"
#include "engine/render/SceneView.h"

namespace rg {

namespace {

// How much further than the covered sphere the box reaches towards the sun, for casters outside it.
constexpr float kCasterReach = 40.0f;
// The sphere's radius goes up in these steps, so rounding in its corners cannot make it breathe.
constexpr float kRadiusStep = 0.5f;

}  // namespace

bool fitShadowBox(const SceneView& view, int mapSize, ShadowBox& box) {
    if (view.lights.empty()) return false;
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 ndc{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f};
        const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
        const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
        corners[i] = glm::vec3(nearPoint) / nearPoint.w;
        corners[i + 4] = glm::vec3(farPoint) / farPoint.w;
    }
    // Cut the frustum at the shadow distance along the sight: each edge runs from the eye, so
    // the depth along the sight grows evenly along it.
    const glm::vec3 sight = glm::normalize(glm::vec3(glm::inverse(view.view)[2]));
    const float nearDepth = glm::dot(corners[0] - view.eye, sight);
    const float farDepth = glm::dot(corners[4] - view.eye, sight);
    const float t =
        std::clamp((view.shadowDistance - nearDepth) / std::max(farDepth - nearDepth, 1e-3f), 0.0f, 1.0f);
    glm::vec3 centre{0.0f};
    for (int i = 0; i < 4; ++i) {
        corners[i + 4] = glm::mix(corners[i], corners[i + 4], t);
        centre += corners[i] + corners[i + 4];
    }
    centre /= 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    radius = std::ceil(radius / kRadiusStep) * kRadiusStep;

    const glm::vec3 towards = glm::normalize(view.lights.front().direction);
    const glm::vec3 up = std::abs(towards.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The sun's turn alone; the centre is then snapped to whole texels in its frame.
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0.0f), towards, up);
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    glm::vec3 inSun = glm::vec3(turn * glm::vec4(centre, 1.0f));
    inSun.x = std::floor(inSun.x / texel) * texel;
    inSun.y = std::floor(inSun.y / texel) * texel;
    box.centre = glm::vec3(glm::inverse(turn) * glm::vec4(inSun, 1.0f));
    box.radius = radius;
    const glm::mat4 projection =
        glm::orthoLH_NO(inSun.x - radius, inSun.x + radius, inSun.y - radius, inSun.y + radius,
                        inSun.z - radius - kCasterReach, inSun.z + radius);
    box.lightViewProj = projection * turn;
    // Casters need only reach the covered part of the view, which is narrower than the sphere's
    // square: the box round its corners as the sun sees them.
    glm::vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& c : corners) {
        const glm::vec3 seen = glm::vec3(turn * glm::vec4(c, 1.0f));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    box.casterViewProj = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kCasterReach, high.z) * turn;
    box.coveredDistance = view.shadowDistance;
    return true;
}

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with the compare on blends the four nearest tests: part of the soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::beginDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace rg
