/*
 * Stores materials by path in the current engine's context and registers a loader that copies them
 * out on request.
 */
#include "engine/render/MaterialLibrary.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace rg {

namespace {

struct DefinedMaterials {
    std::unordered_map<std::string, Material> byPath;
};

}  // namespace

void defineMaterial(const std::string& path, Material material) {
    // The name is filled in before the material is moved into the map, so an unnamed one reports
    // its path.
    if (material.name.empty()) material.name = path;
    Engine::current().context<DefinedMaterials>().byPath[path] = std::move(material);
    // Resources::reset() in tests forgets loaders, so this checks every time rather than once.
    if (!Resources::hasLoader<Material>()) {
        // The lambda captures nothing and finds the engine at each call, so one registration
        // serves whichever engine is current.
        Resources::registerLoader<Material>([](std::string_view wanted) -> std::shared_ptr<Material> {
            const auto* defined = Engine::current().findContext<DefinedMaterials>();
            if (!defined) return nullptr;
            const auto it = defined->byPath.find(std::string(wanted));
            return it == defined->byPath.end() ? nullptr : std::make_shared<Material>(it->second);
        });
    }
}

}  // namespace rg
