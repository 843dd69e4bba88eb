/*
 * Draws frames by running the scene pass and then the UI pass over it, and reads finished pixels
 * back. Live scenes are gathered into a reused view before drawing. Stage pictures use the same
 * scene pass but draw into an offscreen target, whose pixels are read back, shrunk and handed to a
 * texture. Drawing and reading both act on whichever framebuffer is bound, so the order of binding
 * matters.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/GlApi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/render/StagePicture.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Texture.h"

namespace rg {

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    // A failure in either pass returns null, and the half-built renderer frees whatever was
    // already made.
    renderer->scene_ = ScenePass::create(error);
    if (!renderer->scene_) return nullptr;
    renderer->ui_ = UiPass::create(error);
    if (!renderer->ui_) return nullptr;
    return renderer;
}

// Defined here because destroying the unique_ptr members needs the complete ScenePass and UiPass
// types, which the header only declares.
Renderer::~Renderer() = default;

void Renderer::renderScenes(glm::ivec2 framebuffer) {
    // The height is raised to 1 to avoid dividing by zero; render() then skips a frame of no size.
    const float aspect = static_cast<float>(framebuffer.x) / static_cast<float>(std::max(framebuffer.y, 1));
    // Without a camera, view_ still carries the previous camera's background, so null is passed
    // and the default background is used instead.
    const bool seen = collectSceneView(aspect, view_);
    render(seen ? &view_ : nullptr, &buildUiDrawList(), framebuffer);
}

void Renderer::render(const SceneView* scene, const UiDrawList* ui, glm::ivec2 framebuffer) {
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return;
    static const SceneView kEmpty;
    const SceneView& view = scene != nullptr ? *scene : kEmpty;
    if (scene != nullptr) {
        scene_->draw(view, framebuffer);
    } else {
        glViewport(0, 0, framebuffer.x, framebuffer.y);
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ui != nullptr) ui_->draw(*ui, framebuffer);
}

void Renderer::drawStagePictures() {
    constexpr int kSupersample = 2;
    for (StagePictureRequest& request : takeStagePictureRequests()) {
        const GameObject* stage = request.stage.get();
        const Camera* camera = request.camera.get();
        // The stage or camera may be gone by the time the request is served; such a request is
        // dropped without a log entry.
        if (!stage || !camera) continue;
        Texture& target = *request.target;
        const glm::ivec2 size{target.width(), target.height()};
        std::string error;
        std::unique_ptr<OffscreenTarget> offscreen = OffscreenTarget::create(size * kSupersample, error);
        // The factor follows the target actually made: a 256x128 texture is drawn at 512x256 and
        // halved, or, if that target is refused, drawn at 256x128 and passed through shrink()
        // unchanged.
        int factor = kSupersample;
        if (!offscreen) {
            factor = 1;
            offscreen = OffscreenTarget::create(size, error);
        }
        if (!offscreen) {
            log::error("no picture of {}: {}", stage->path(), error);
            continue;
        }
        const SceneView view = collectStageView(*stage, *camera, target.aspect());
        offscreen->bind();
        scene_->draw(view, offscreen->size());
        // Has to come before unbind(), since readPixels() reads the bound framebuffer. Shrinking
        // by the factor used to enlarge the target gives exactly the texture's size.
        PixelImage picture = shrink(readPixels(offscreen->size()), factor);
        offscreen->unbind();
        target.setPixels(std::move(picture.rgba));
    }
}

PixelImage Renderer::readPixels(glm::ivec2 framebuffer) const {
    PixelImage image;
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return image;
    image.width = framebuffer.x;
    image.height = framebuffer.y;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Rows are written without padding, matching the width * 4 stride used for flipping.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL counts rows from the bottom; pictures start at the top.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from the outside in, so half the height is enough. With 5 rows, 0 swaps with 4
    // and 1 with 3, while row 2 stays in place.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * stride;
        std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    // The window's alpha is whatever blending left there; a screenshot is an opaque picture.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace rg
