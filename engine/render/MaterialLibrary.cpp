#include "engine/render/MaterialLibrary.h"

#include <unordered_map>

#include "engine/core/Resources.h"

namespace rg {

namespace {

std::unordered_map<std::string, Material>& library() {
    static std::unordered_map<std::string, Material> materials;
    return materials;
}

}  // namespace

void defineMaterial(const std::string& path, Material material) {
    if (material.name.empty()) material.name = path;
    library()[path] = std::move(material);
    // Resources::reset() in tests forgets loaders, so this checks every time rather than once.
    if (!Resources::hasLoader<Material>()) {
        Resources::registerLoader<Material>([](std::string_view wanted) -> std::shared_ptr<Material> {
            const auto it = library().find(std::string(wanted));
            return it == library().end() ? nullptr : std::make_shared<Material>(it->second);
        });
    }
}

}  // namespace rg
