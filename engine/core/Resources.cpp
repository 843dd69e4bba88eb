#include "engine/core/Resources.h"

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ContentSource.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"

namespace rg {
namespace {

using Key = std::pair<std::type_index, std::string>;

// How each type is read: the same for every engine, like the file formats themselves.
std::unordered_map<std::type_index, Resources::ErasedLoader>& loaders() {
    // Built on first use, so loaders can be registered during static initialisation in any order.
    static std::unordered_map<std::type_index, Resources::ErasedLoader> all;
    return all;
}

// What one engine has loaded. Misses are remembered beside the cache so that a missing sound
// asked for every frame is looked for on disk, and logged, only once.
struct Loaded {
    std::map<Key, std::shared_ptr<void>> cache;
    std::set<Key> misses;
};

Loaded& loaded() {
    return Engine::current().context<Loaded>();
}

std::shared_ptr<void> miss(Loaded& r, Key key, std::string_view why) {
    log::warn("Resources: cannot load \"{}\": {}", key.second, why);
    r.misses.insert(std::move(key));
    return nullptr;
}

}  // namespace

void Resources::registerErased(std::type_index type, ErasedLoader loader) {
    loaders()[type] = std::move(loader);
}

bool Resources::hasErasedLoader(std::type_index type) {
    return loaders().contains(type);
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    Loaded& r = loaded();
    Key key{type, std::string(path)};
    if (auto hit = r.cache.find(key); hit != r.cache.end()) return hit->second;
    if (r.misses.contains(key)) return nullptr;
    if (!ContentSource::isValidName(path)) return miss(r, std::move(key), "not a path inside the resources folder");
    auto loader = loaders().find(type);
    if (loader == loaders().end()) return miss(r, std::move(key), "no loader for this kind of resource");
    std::shared_ptr<void> resource = loader->second(path);
    if (!resource) return miss(r, std::move(key), "no such file, or not readable as this kind of resource");
    r.cache.emplace(std::move(key), resource);
    return resource;
}

std::optional<Resources::File> Resources::readFile(std::string_view path,
                                                   std::initializer_list<std::string_view> extensions) {
    if (!ContentSource::isValidName(path)) return std::nullopt;
    const std::string base = joinPath("Resources", path);
    std::string notThere;  // a missing extension is no fault: the next one is tried
    for (std::string_view extension : extensions) {
        const std::string name = base + std::string(extension);
        if (auto bytes = ContentSource::read(name, notThere))
            return File{ContentSource::location(name), std::move(*bytes)};
    }
    return std::nullopt;
}

void Resources::clear() {
    Loaded& r = loaded();
    // Drops only the cache's share; resources still held by others stay alive, but the next load
    // reads them afresh.
    r.cache.clear();
    r.misses.clear();
}

void Resources::reset() {
    clear();
    // Affects every engine, unlike clear(), so loaders must be registered again before anything
    // new can load.
    loaders().clear();
}

}  // namespace rg
