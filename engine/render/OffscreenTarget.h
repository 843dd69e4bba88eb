// OffscreenTarget: a framebuffer of its own to draw into instead of the window (stage pictures).
// While bound, every draw goes into it and Renderer::readPixels reads it back; unbinding puts
// back whatever framebuffer was bound before. Needs a current context.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace rg {

class OffscreenTarget {
  public:
    // A colour and depth target of `size` pixels; null with `error` set when the driver cannot
    // make one that size.
    static std::unique_ptr<OffscreenTarget> create(glm::ivec2 size, std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    glm::ivec2 size() const { return size_; }
    void bind();
    void unbind();

  private:
    explicit OffscreenTarget(glm::ivec2 size) : size_(size) {}
    glm::ivec2 size_;
    unsigned int framebuffer_ = 0;
    unsigned int color_ = 0;
    unsigned int depth_ = 0;
    int previous_ = 0;  // the framebuffer bound before bind()
};

}  // namespace rg
