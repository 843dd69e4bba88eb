/*
 * Builds a colour and depth framebuffer that can stand in for the current one, and puts the
 * earlier binding back afterwards. The size is checked against the driver's limit before any GL
 * object is made, and a target that fails the completeness test is destroyed again on return. bind
 * and unbind work as a pair through one remembered framebuffer name, so a second bind before
 * unbind would overwrite the name to go back to.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/render/GlApi.h"

namespace rg {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(glm::ivec2 size, std::string& error) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.x <= 0 || size.y <= 0 || size.x > largest || size.y > largest) {
        error = "an offscreen target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                " pixels is beyond this driver's " + std::to_string(largest);
        return nullptr;
    }
    // Owned from here on, so an early return deletes whatever GL objects were made.
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget(size));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glGenRenderbuffers(1, &target->color_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    // The status is read while this framebuffer is still bound, and the caller's binding is
    // restored before the result is judged, so success and failure both leave it as it was.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the driver cannot draw offscreen (framebuffer status " + std::to_string(status) + ")";
        return nullptr;
    }
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void OffscreenTarget::bind() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void OffscreenTarget::unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

}  // namespace rg
