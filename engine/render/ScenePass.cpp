#include "engine/render/ScenePass.h"

#include <algorithm>
#include <array>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/ShaderProgram.h"

namespace rg {

namespace {

constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uTint;
uniform vec3 uEmissive;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uEye;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = vColor * uTint;
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        // A little more ambient from above than from below keeps shaded faces from going flat grey.
        vec3 light = uAmbient * (0.85 + 0.25 * n.y);
        for (int i = 0; i < 4; ++i) {
            if (i >= uLightCount) break;
            light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
        }
        color *= light;
    }
    color += uEmissive;
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uEye);
        float clear = clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        color = mix(uFogColor, color, clear);
    }
    fragColor = vec4(color, base.a);
}
)";

// The sky is drawn behind everything from the view ray of each pixel, so it stays put while the
// camera pans instead of sliding with the screen.
constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = pow(clamp(ray.y, 0.0, 1.0), 0.55);
    fragColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

struct Plane {
    glm::vec3 n;
    float d;
};

// The six planes of the view volume, facing inwards (Gribb and Hartmann).
std::array<Plane, 6> frustumPlanes(const glm::mat4& m) {
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    const glm::vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(raw[i]));
        planes[i] = {glm::vec3(raw[i]) / length, raw[i].w / length};
    }
    return planes;
}

bool sphereVisible(const std::array<Plane, 6>& planes, glm::vec3 centre, float radius) {
    for (const Plane& p : planes) {
        if (glm::dot(p.n, centre) + p.d < -radius) return false;
    }
    return true;
}

const Material& defaultMaterial() {
    static const Material material{"default", glm::vec4(1.0f), glm::vec3(0.0f), false};
    return material;
}

}  // namespace

struct ScenePass::GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei count = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    bool seeThrough = false;  // some vertex colour is not opaque

    ~GpuMesh() {
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
    }
};

std::unique_ptr<ScenePass> ScenePass::create(std::string& error) {
    std::unique_ptr<ScenePass> pass(new ScenePass());
    pass->lit_ = ShaderProgram::compile("lit", kLitVertex, kLitFragment, error);
    if (!pass->lit_) return nullptr;
    pass->sky_ = ShaderProgram::compile("sky", kSkyVertex, kSkyFragment, error);
    if (!pass->sky_) return nullptr;
    glGenVertexArrays(1, &pass->skyVao_);
    return pass;
}

ScenePass::~ScenePass() {
    meshes_.clear();
    glDeleteVertexArrays(1, &skyVao_);
}

ScenePass::GpuMesh& ScenePass::upload(const MeshPtr& mesh) {
    auto& slot = meshes_[mesh.get()];
    if (slot && !slot->owner.expired()) return *slot;
    slot = std::make_unique<GpuMesh>();
    slot->owner = mesh;
    slot->count = static_cast<GLsizei>(mesh->vertices.size());
    const Bounds bounds = mesh->bounds();
    slot->centre = bounds.centre();
    slot->radius = glm::length(bounds.size()) * 0.5f;
    slot->seeThrough = std::any_of(mesh->vertices.begin(), mesh->vertices.end(),
                                   [](const Vertex& v) { return v.color.a < 1.0f; });
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(1, &slot->vbo);
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return *slot;
}

void ScenePass::releaseUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->owner.expired(); });
}

void ScenePass::drawSky(const SceneView& view) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_->use();
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glUniformMatrix4fv(sky_->uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky_->uniform("uTop"), 1, glm::value_ptr(glm::vec3(view.skyTop)));
    glUniform3fv(sky_->uniform("uHorizon"), 1, glm::value_ptr(glm::vec3(view.skyHorizon)));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void ScenePass::draw(const SceneView& view, glm::ivec2 framebuffer) {
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glDisable(GL_SCISSOR_TEST);
    const glm::vec4 bg = view.skyGradient ? view.skyHorizon : view.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls_ = 0;
    if (view.skyGradient) drawSky(view);

    const glm::mat4 viewProj = view.projection * view.view;
    const auto planes = frustumPlanes(viewProj);
    struct Queued {
        const DrawItem* item;
        GpuMesh* mesh;
        float distance;
    };
    std::vector<Queued> opaque, seeThrough;
    for (const DrawItem& item : view.items) {
        if (!item.mesh || item.mesh->vertices.empty()) continue;
        GpuMesh& gpu = upload(item.mesh);
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(gpu.centre, 1.0f));
        const float scale =
            std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                      glm::length(glm::vec3(item.model[2]))});
        if (!sphereVisible(planes, centre, gpu.radius * scale)) continue;
        const Material& material = item.material ? *item.material : defaultMaterial();
        const Queued queued{&item, &gpu, glm::distance(centre, view.eye)};
        (gpu.seeThrough || material.color.a < 1.0f ? seeThrough : opaque).push_back(queued);
    }
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const Queued& a, const Queued& b) { return a.distance > b.distance; });

    const ShaderProgram& p = *lit_;
    p.use();
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.uniform("uAmbient"), 1, glm::value_ptr(view.ambient));
    const int lights = std::min(static_cast<int>(view.lights.size()), SceneView::kMaxLights);
    glUniform1i(p.uniform("uLightCount"), lights);
    for (int i = 0; i < lights; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        glUniform3fv(p.uniform(("uLightDir" + index).c_str()), 1,
                     glm::value_ptr(glm::normalize(view.lights[i].direction)));
        glUniform3fv(p.uniform(("uLightColor" + index).c_str()), 1, glm::value_ptr(view.lights[i].color));
    }
    glUniform3fv(p.uniform("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3f(p.uniform("uFog"), view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f);
    glUniform3fv(p.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
    const GLint model = p.uniform("uModel"), normalMatrix = p.uniform("uNormalMatrix"),
                tint = p.uniform("uTint"), emissive = p.uniform("uEmissive"), unlit = p.uniform("uUnlit");

    const auto drawQueued = [&](const Queued& q) {
        const Material& material = q.item->material ? *q.item->material : defaultMaterial();
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(q.item->model));
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(q.item->model)));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        glUniform4fv(tint, 1, glm::value_ptr(material.color));
        glUniform3fv(emissive, 1, glm::value_ptr(material.emissive));
        glUniform1i(unlit, material.unlit ? 1 : 0);
        glBindVertexArray(q.mesh->vao);
        glDrawArrays(GL_TRIANGLES, 0, q.mesh->count);
        ++drawCalls_;
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed, so outward faces run clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    for (const Queued& q : opaque) drawQueued(q);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Queued& q : seeThrough) drawQueued(q);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    drawnItems_ = static_cast<int>(opaque.size() + seeThrough.size());
    releaseUnused();
}

}  // namespace rg
