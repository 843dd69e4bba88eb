/*
 * Draws a gathered view in passes: shadow map, sky, opaque meshes, then see-through ones. Items
 * are culled and sorted into queues, and neighbours sharing a mesh become batches that index one
 * common instance array. Meshes met for the first time are queued for upload, and uploads,
 * uniforms and instances all reach the GPU before the first draw call. Queues and batches hold raw
 * pointers to items and cached meshes, so the view must stay unchanged until the draw ends. GPU
 * copies of meshes that no longer exist are dropped last.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/GlApi.h"
#include "engine/render/IndexedMesh.h"
#include "engine/render/ShaderDefines.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShadowMap.h"

namespace rg {

namespace {

// The uniform buffer and the shaders' Frame blocks meet at this binding index.
constexpr GLuint kFrameBinding = 0;
// Unit 1 is kept for the shadow map, and unit 0 is made active again after binding it.
constexpr GLint kShadowTextureUnit = 1;
// How far a receiving surface is lifted along its normal before the map is read, in its texels.
constexpr float kShadowLiftTexels = 1.5f;
// The depth pass's slope-scaled and constant offsets, against faces shading themselves.
constexpr float kShadowSlopeOffset = 2.0f;
constexpr float kShadowUnitsOffset = 4.0f;
// Maps the sun's clip space, -1..1, to the shadow texture's 0..1.
const glm::mat4 kClipToTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f};
// lit.vert's per-copy attributes: the model matrix's four columns, the tint, the emission.
constexpr GLuint kModelLocation = 2;
// A mat4 attribute takes four consecutive locations, here 2 to 5, so the tint cannot come before
// 6.
constexpr GLuint kTintLocation = 6;
constexpr GLuint kEmissiveLocation = 7;
constexpr GLuint kFirstInstanceLocation = kModelLocation;
constexpr GLuint kLastInstanceLocation = kEmissiveLocation;

// The Frame uniform block of frame.glsl, in std140 layout.
struct FrameUniforms {
    // The members are matrices and four-component vectors throughout, which std140 lays out just
    // as C++ does. A lone float or vec3 here could shift what follows, so spare values are packed
    // into vec4s. Order and array lengths must match the shader's block.
    glm::mat4 viewProj;
    glm::mat4 inverseViewProj;
    glm::vec4 eye;
    glm::vec4 ambient;
    glm::vec4 fog;  // start, end, on
    glm::vec4 fogColor;
    glm::vec4 skyTop;
    glm::vec4 skyHorizon;
    // Just x is used; the full ivec4 keeps the arrays after it on a 16-byte boundary.
    glm::ivec4 lightCount;
    glm::vec4 lightDirection[SceneView::kMaxLights];
    glm::vec4 lightColor[SceneView::kMaxLights];
};

// Stands in for a missing material: opaque white without emission. Queueing and batching share it,
// so an item is sorted by the same colour it is drawn with.
const Material& defaultMaterial() {
    static const Material material{"default", glm::vec4(1.0f), glm::vec3(0.0f), false};
    return material;
}

}  // namespace

// The GPU copy of one mesh, with the bounding sphere used for culling. It holds the mesh weakly,
// so caching does not keep it alive. Destruction needs the GL context, and an entry that was never
// uploaded is harmless there because GL ignores the name 0 on deletion.
struct ScenePass::GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::size_t vertexCount = 0;  // shared corners in the vertex buffer
    GLenum indexType = GL_UNSIGNED_SHORT;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    bool seeThrough = false;  // some vertex colour is not opaque

    ~GpuMesh() {
        glDeleteBuffers(1, &ibo);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
    }
};

// Compiles the programs and makes the buffers the pass keeps for its lifetime. The first shader
// that fails ends the setup with null, and the partly built pass is destroyed on the way out.
std::unique_ptr<ScenePass> ScenePass::create(std::string& error) {
    std::unique_ptr<ScenePass> pass(new ScenePass());
    const std::string prelude = sceneShaderDefines() + std::string(shaders::kFrameGlsl);
    pass->lit_ =
        ShaderProgram::compile("lit", shaders::kLitVert, shaders::kLitFrag, prelude, shaders::kLightGlsl, error);
    if (!pass->lit_) return nullptr;
    pass->sky_ = ShaderProgram::compile("sky", shaders::kSkyVert, shaders::kSkyFrag, prelude, {}, error);
    if (!pass->sky_) return nullptr;
    pass->shadow_ =
        ShaderProgram::compile("shadow", shaders::kShadowVert, shaders::kShadowFrag, prelude, {}, error);
    if (!pass->shadow_) return nullptr;
    pass->sunViewProjUniform_ = pass->shadow_->uniform("uSunViewProj");
    pass->shadowMatrixUniform_ = pass->lit_->uniform("uShadowMatrix");
    pass->shadowUniform_ = pass->lit_->uniform("uShadow");
    // glUniform1i writes to the program in use, so lit_ has to be current here. The sampler's unit
    // never changes, so setting it once is enough.
    pass->lit_->use();
    glUniform1i(pass->lit_->uniform("uShadowMap"), kShadowTextureUnit);
    glUseProgram(0);
    pass->shadowMap_ = std::make_unique<ShadowMap>();
    pass->skyProp_ =
        ShaderProgram::compile("sky mesh", shaders::kSkypropVert, shaders::kSkypropFrag, prelude,
                               shaders::kLightGlsl, error);
    if (!pass->skyProp_) return nullptr;
    pass->skyProp_->bindBlock("Frame", kFrameBinding);
    pass->skyViewProjLocation_ = pass->skyProp_->uniform("uSkyViewProj");
    pass->lit_->bindBlock("Frame", kFrameBinding);
    pass->sky_->bindBlock("Frame", kFrameBinding);
    // Stays without attributes: the sky triangle reads no vertex buffer, but a core profile still
    // refuses to draw with no vertex array bound.
    glGenVertexArrays(1, &pass->skyVao_);
    glGenBuffers(1, &pass->frameBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, pass->frameBuffer_);
    // Reserves the storage once; later frames overwrite its contents without resizing it.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glGenBuffers(1, &pass->instanceBuffer_);
    return pass;
}

ScenePass::~ScenePass() {
    // Cached meshes delete their GL objects here, so the context must still be current when the
    // pass is destroyed.
    meshes_.clear();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &frameBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
}

// Finds or creates the cache entry for a mesh. A new entry gets its bounds and transparency at
// once, which sorting and culling need, while its GL objects wait for uploadPending. The mesh must
// not be null.
ScenePass::GpuMesh& ScenePass::meshFor(const MeshPtr& mesh) {
    auto& slot = meshes_[mesh.get()];
    // An expired owner means the mesh it stood for is gone and a new one took its address.
    if (slot && !slot->owner.expired()) return *slot;
    slot = std::make_unique<GpuMesh>();
    slot->owner = mesh;
    const Bounds bounds = mesh->bounds();
    slot->centre = bounds.centre();
    // Half the box's diagonal is the radius of the sphere through its corners: a box of 2 x 2 x 1
    // has diagonal 3 and radius 1.5.
    slot->radius = glm::length(bounds.size()) * 0.5f;
    slot->seeThrough = std::any_of(mesh->vertices.begin(), mesh->vertices.end(),
                                   [](const Vertex& v) { return v.color.a < 1.0f; });
    // The raw pointer stays good while the map grows, because the map holds owning pointers and
    // the entries themselves do not move.
    pendingUploads_.push_back(slot.get());
    return *slot;
}

// Creates the GL objects for meshes first seen this frame. It runs after queueing and before
// drawing, since a batch of a mesh not yet uploaded would have no vertex array or indices.
void ScenePass::uploadPending() {
    // The draw items hold every pending mesh until the frame is drawn.
    for (GpuMesh* gpu : pendingUploads_) {
        const IndexedMesh mesh = indexMesh(*gpu->owner.lock());
        gpu->vertexCount = mesh.vertices.size();
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vbo);
        glGenBuffers(1, &gpu->ibo);
        glBindVertexArray(gpu->vao);
        // The attribute pointers below record the buffer bound at the time of the call, so this
        // binding has to come first.
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(GpuVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        // The instance attributes advance once per copy; where they point is set batch by batch.
        for (GLuint location = kFirstInstanceLocation; location <= kLastInstanceLocation; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        // The index buffer binding is stored in the vertex array itself, so it must be made while
        // that array is bound. drawBatches relies on this and binds no index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
        gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());
        // With 65535 vertices the highest index is 65534, which fits 16 bits and leaves 0xFFFF,
        // the 16-bit primitive restart value, unused. Larger meshes need 32-bit indices.
        if (mesh.vertices.size() <= 0xFFFF) {
            const std::vector<std::uint16_t> shorts(mesh.indices.begin(), mesh.indices.end());
            gpu->indexType = GL_UNSIGNED_SHORT;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(shorts.size() * sizeof(std::uint16_t)), shorts.data(),
                         GL_STATIC_DRAW);
        } else {
            gpu->indexType = GL_UNSIGNED_INT;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                         mesh.indices.data(), GL_STATIC_DRAW);
        }
        // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
        glBindVertexArray(0);
    }
    pendingUploads_.clear();
}

// Erasing an entry deletes its GL objects through the destructor. Called after the draws, when the
// batches' pointers are finished with.
void ScenePass::releaseUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->owner.expired(); });
}

// Sorts the visible items into an opaque and a see-through queue. Culling tests a sphere, which
// needs one point and one radius however the mesh is turned.
void ScenePass::queueVisible(const SceneView& view) {
    opaque_.clear();
    seeThrough_.clear();
    const Frustum frustum(view.projection * view.view);
    for (const DrawItem& item : view.items) {
        if (!item.mesh || item.mesh->vertices.empty()) continue;
        GpuMesh& gpu = meshFor(item.mesh);
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(gpu.centre, 1.0f));
        // The radius grows with the model's scale: 1.5 becomes 3 where maxAxisScale gives 2.
        // Without that, an enlarged mesh would vanish while its edge is still on screen.
        if (!frustum.containsSphere(centre, gpu.radius * maxAxisScale(item.model))) continue;
        const Material& material = item.material ? *item.material : defaultMaterial();
        // Measured to the sphere's centre, so the far-to-near order holds between whole items and
        // not between their triangles.
        const Queued queued{&item, &gpu, glm::distance(centre, view.eye)};
        (gpu.seeThrough || material.color.a < 1.0f ? seeThrough_ : opaque_).push_back(queued);
    }
    // Opaque copies of one mesh go together; see-through ones keep their far-to-near order and
    // merge only where copies of one mesh follow each other. Ties fall back to the item order so
    // the picture does not flicker between frames.
    std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
        // Comparing addresses serves just to bring equal meshes together; which mesh comes first
        // has no meaning. Item addresses follow the order of view.items.
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.item < b.item;
    });
    std::sort(seeThrough_.begin(), seeThrough_.end(), [](const Queued& a, const Queued& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.item < b.item;
    });
}

// Fits the sun's box, sets the lit shader's shadow uniforms and queues what falls into the map.
// Casters are gathered separately from the visible items, because something outside the camera's
// view can still throw a shadow into it. Returns false when no map is to be drawn.
bool ScenePass::queueCasters(const SceneView& view) {
    casters_.clear();
    ShadowBox box;
    const bool on = view.shadows == ShadowStyle::Map && fitShadowBox(view, ShadowMap::kSize, box);
    lit_->use();
    if (!on) {
        // Written even with shadows off, because uniforms keep their values between frames and the
        // last frame's shadow settings would otherwise remain.
        glUniform4f(shadowUniform_, 0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    sunViewProj_ = box.lightViewProj;
    // The box is two radii wide, spread over the map's texels. A radius of 32 over 2048 texels
    // would give 64 / 2048 = 0.03125 world units, and a lift of 1.5 texels about 0.047.
    const float texelWorld = 2.0f * box.radius / static_cast<float>(ShadowMap::kSize);
    // Takes a world position straight to texture coordinates: a clip x of -1 becomes 0, 0 becomes
    // 0.5 and 1 becomes 1.
    const glm::mat4 shadowMatrix = kClipToTexture * box.lightViewProj;
    glUniformMatrix4fv(shadowMatrixUniform_, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform4f(shadowUniform_, 1.0f, 1.0f / static_cast<float>(ShadowMap::kSize),
                kShadowLiftTexels * texelWorld, box.coveredDistance);
    const Frustum sunBox(box.casterViewProj);
    for (const DrawItem& item : view.items) {
        if (!item.castsShadow || !item.mesh || item.mesh->vertices.empty()) continue;
        GpuMesh& gpu = meshFor(item.mesh);
        const Material& material = item.material ? *item.material : defaultMaterial();
        // Depth alone cannot record partial cover, so a see-through item would throw a solid
        // shadow; it is left out instead.
        if (gpu.seeThrough || material.color.a < 1.0f) continue;
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(gpu.centre, 1.0f));
        if (!sunBox.containsSphere(centre, gpu.radius * maxAxisScale(item.model))) continue;
        // The distance is a placeholder, as caster batches are never ordered by nearness.
        casters_.push_back({&item, &gpu, 0.0f});
    }
    std::sort(casters_.begin(), casters_.end(), [](const Queued& a, const Queued& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.item < b.item;
    });
    return true;
}

void ScenePass::drawShadowMap() {
    GLint target = 0;
    // The frame may be going to an offscreen target, so the current framebuffer is remembered and
    // bound again at the end instead of assuming the window's.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    shadowMap_->beginDrawing();
    shadow_->use();
    glUniformMatrix4fv(sunViewProjUniform_, 1, GL_FALSE, glm::value_ptr(sunViewProj_));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both sides cast: thin parts and open shells shade as well as closed ones.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeOffset, kShadowUnitsOffset);
    // Separate counters keep the shadow work out of the main pass's statistics.
    DrawCounts counts;
    drawBatches(casterBatches_, counts);
    shadowDrawCalls_ = counts.drawCalls;
    shadowVertices_ = counts.vertices;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

// Queues the sky meshes without a frustum test. Their models place them relative to the eye, so
// the length of the transformed centre is already the distance.
void ScenePass::queueSky(const SceneView& view) {
    skyQueued_.clear();
    for (const DrawItem& item : view.skyItems) {
        if (!item.mesh || item.mesh->vertices.empty()) continue;
        GpuMesh& gpu = meshFor(item.mesh);
        const glm::vec3 offset = glm::vec3(item.model * glm::vec4(gpu.centre, 1.0f));
        skyQueued_.push_back({&item, &gpu, glm::length(offset)});
    }
    // Nothing in the sky writes depth, so the far ones go first and the near ones over them.
    std::sort(skyQueued_.begin(), skyQueued_.end(), [](const Queued& a, const Queued& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.item < b.item;
    });
}

// Joins neighbouring entries with the same mesh into instanced batches and appends their instance
// data. The sequence A A B A gives three batches of 2, 1 and 1, which is why the queue's sorting
// decides how well it merges. instances_ is deliberately not cleared here, since several queues
// share it.
void ScenePass::batch(std::vector<Queued>& queued, std::vector<Batch>& batches) {
    batches.clear();
    for (const Queued& q : queued) {
        if (batches.empty() || batches.back().mesh != q.mesh) {
            // The current length of instances_ is the index the first copy is about to take.
            batches.push_back({q.mesh, instances_.size(), 0, q.distance});
        }
        Batch& b = batches.back();
        ++b.instanceCount;
        b.nearest = std::min(b.nearest, q.distance);
        const Material& material = q.item->material ? *q.item->material : defaultMaterial();
        Instance& instance = instances_.emplace_back();
        instance.model = q.item->model;
        instance.tint = material.color;
        // The fourth component carries the unlit flag to the shader, saving another attribute.
        instance.emissive = glm::vec4(material.emissive, material.unlit ? 1.0f : 0.0f);
    }
}

void ScenePass::writeFrameUniforms(const SceneView& view) {
    FrameUniforms u{};
    u.viewProj = view.projection * view.view;
    u.inverseViewProj = glm::inverse(u.viewProj);
    u.eye = glm::vec4(view.eye, 1.0f);
    u.ambient = glm::vec4(view.ambient, 1.0f);
    u.fog = {view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f, 0.0f};
    u.fogColor = glm::vec4(view.fogColor, 1.0f);
    u.skyTop = view.skyTop;
    u.skyHorizon = view.skyHorizon;
    // Clamped to the fixed arrays of the block; lights past the limit are ignored, so their order
    // in the view matters.
    const int lights = std::min(static_cast<int>(view.lights.size()), SceneView::kMaxLights);
    u.lightCount = glm::ivec4(lights, 0, 0, 0);
    for (int i = 0; i < lights; ++i) {
        // Scaled to unit length here, so callers may pass any length except zero, which has no
        // direction.
        u.lightDirection[i] = glm::vec4(glm::normalize(view.lights[i].direction), 0.0f);
        u.lightColor[i] = glm::vec4(view.lights[i].color, 1.0f);
    }
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof u, &u);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    // Attaches the buffer to the indexed binding point the shader blocks read, which the plain
    // binding above does not promise to leave in place.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer_);
}

// Fills the background with one triangle of three vertices that the shader has to place itself.
// Depth is neither tested nor written, so whatever is drawn later covers it. The depth mask is
// switched back on for the opaque meshes.
void ScenePass::drawSky() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_->use();
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void ScenePass::drawSkyMeshes(const SceneView& view, DrawCounts& counts) {
    if (skyBatches_.empty()) return;
    // The view turned but not moved: the sky's offsets are from the eye.
    const glm::mat4 turn = glm::mat4(glm::mat3(view.view));
    // With the translation gone, moving the camera does not shift the sky meshes, while turning it
    // still does.
    const glm::mat4 skyViewProj = view.projection * turn;
    skyProp_->use();
    glUniformMatrix4fv(skyViewProjLocation_, 1, GL_FALSE, glm::value_ptr(skyViewProj));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(skyBatches_, counts);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Issues one instanced draw per batch and adds to the caller's counts. The caller chooses the
// program and the depth, blend and culling state, and the instance buffer must already hold this
// frame's data.
void ScenePass::drawBatches(const std::vector<Batch>& batches, DrawCounts& counts) {
    // This binding survives the vertex array changes in the loop, and the attribute pointers set
    // there capture it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const Batch& b : batches) {
        glBindVertexArray(b.mesh->vao);
        // GLES 3.0 has no base instance, so each batch points the instance attributes at its own run.
        const std::size_t base = b.firstInstance * sizeof(Instance);
        const auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
        // Columns 0 to 3 go to locations 2 to 5, at 0, 16, 32 and 48 bytes into the model matrix.
        for (GLuint c = 0; c < 4; ++c) {
            glVertexAttribPointer(kModelLocation + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, model) + c * sizeof(glm::vec4)));
        }
        glVertexAttribPointer(kTintLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, tint)));
        glVertexAttribPointer(kEmissiveLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, emissive)));
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, b.mesh->indexType, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
        ++counts.drawCalls;
        // Counts stored vertices times copies, so a corner shared by several triangles counts once
        // per copy.
        counts.vertices += b.mesh->vertexCount * b.instanceCount;
        counts.triangles += static_cast<std::size_t>(b.mesh->indexCount / 3) * b.instanceCount;
    }
}

void ScenePass::draw(const SceneView& view, glm::ivec2 framebuffer) {
    shadowDrawCalls_ = 0;
    shadowVertices_ = 0;
    queueVisible(view);
    const bool shadows = queueCasters(view);
    queueSky(view);
    // Cleared once for the four batch calls that follow, which append to the same array. A batch
    // keeps the index of its first instance, so the opaque batches can be reordered afterwards
    // without moving any instance data.
    instances_.clear();
    batch(skyQueued_, skyBatches_);
    batch(opaque_, opaqueBatches_);
    batch(seeThrough_, seeThroughBatches_);
    batch(casters_, casterBatches_);
    // Near opaque batches first, so the depth test spares the fragments they hide.
    std::sort(opaqueBatches_.begin(), opaqueBatches_.end(),
              [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });

    // Everything the frame needs goes up before the first draw.
    uploadPending();
    writeFrameUniforms(view);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole store each frame, so the buffer follows the instance count up or down.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    // Drawn before the main pass, which samples the finished map. It may change the viewport, so
    // the viewport is set after it.
    if (shadows) drawShadowMap();

    glViewport(0, 0, framebuffer.x, framebuffer.y);
    // A scissor left on by earlier drawing would also clip the clear below.
    glDisable(GL_SCISSOR_TEST);
    const glm::vec4 bg = view.skyGradient ? view.skyHorizon : view.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawCounts counts;
    if (view.skyGradient) {
        drawSky();
        ++counts.drawCalls;
    }
    drawSkyMeshes(view, counts);

    lit_->use();
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    // Bound even when no map was drawn this frame; the zeros in uShadow then mark shadows as off.
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed, so outward faces run clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    drawBatches(opaqueBatches_, counts);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by opaque ones in front, but write no depth, so one
    // does not cut away another drawn after it.
    glDepthMask(GL_FALSE);
    drawBatches(seeThroughBatches_, counts);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    drawCalls_ = counts.drawCalls;
    submittedVertices_ = counts.vertices;
    submittedTriangles_ = counts.triangles;
    // Counts items, not batches, and leaves out shadow casters.
    drawnItems_ = static_cast<int>(opaque_.size() + seeThrough_.size() + skyQueued_.size());
    releaseUnused();
}

}  // namespace rg
