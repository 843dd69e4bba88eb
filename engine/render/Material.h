// Material: how a mesh's surface is tinted and lit; shared by many renderers, blended for highlights.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rg {

struct Material {
    std::string name;          // the resource path it was loaded from, or a label; may be empty
    glm::vec4 color{1.0f};     // multiplies the vertex colors; alpha below 1 draws see-through
    glm::vec3 emissive{0.0f};  // added after lighting, so it glows in the shade too
    bool unlit = false;        // skip the sun and ambient (sky props, glow cards)

    // The blend of `from` towards `to`: t is clamped to 0..1; the name and the unlit flag follow
    // whichever side t is nearer.
    static Material lerp(const Material& from, const Material& to, float t);
};

using MaterialPtr = std::shared_ptr<const Material>;

// 0xRRGGBB as a color with the given alpha: rgb(0xB33A2E).
glm::vec4 rgb(unsigned int hex, float alpha = 1.0f);

}  // namespace rg
