/*
 * Blends two materials and unpacks hex colours.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include <glm/common.hpp>

namespace rg {

Material Material::lerp(const Material& from, const Material& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Copying a whole side carries the fields that cannot be mixed; at exactly 0.5 that side is
    // `to`.
    Material out = t < 0.5f ? from : to;
    out.color = glm::mix(from.color, to.color, t);
    out.emissive = glm::mix(from.emissive, to.emissive, t);
    return out;
}

glm::vec4 rgb(unsigned int hex, float alpha) {
    // 0xB33A2E gives 179, 58 and 46, or about 0.70, 0.23 and 0.18.
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

}  // namespace rg
