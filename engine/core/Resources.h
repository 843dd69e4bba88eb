// Resources: the one registry of shipped content loaded by path ("Sounds/click", "Materials/sniper8").
//
// A path names a file under <shipped-data folder>/Resources/ without its extension; each resource
// type registers one loader that turns such a path into an object (trying the extensions it reads).
// Loaded objects are cached per type and path by the current engine, so every caller of the same
// path in one engine shares one object; loaders are shared by every engine.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace rg {

class Resources {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    // --- Loaders (one per resource type; a later registration replaces the earlier one)
    template <class T>
    static void registerLoader(Loader<T> loader) {
        registerErased(typeid(T), [loader = std::move(loader)](std::string_view path) {
            return std::static_pointer_cast<void>(loader(path));
        });
    }
    template <class T>
    static bool hasLoader() {
        return hasErasedLoader(typeid(T));
    }

    // --- Loading
    // The cached or freshly loaded resource, or null when the path is invalid, no loader is
    // registered for T, or the loader finds nothing; each such miss is logged once with the path.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path));
    }

    // --- Help for loaders
    // Reads the first file that exists for Resources/ + path + one of the extensions (".wav",
    // ".ogg", ...) from the shipped data (ContentSource).
    struct File {
        std::string location;  // the full path or URL that was read
        std::string bytes;
    };
    static std::optional<File> readFile(std::string_view path,
                                        std::initializer_list<std::string_view> extensions);

    // --- Tests
    // Forgets every cached resource and remembered miss of the current engine; loaders stay.
    static void clear();
    // Also forgets the loaders.
    static void reset();

    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view)>;

  private:
    static void registerErased(std::type_index type, ErasedLoader loader);
    static bool hasErasedLoader(std::type_index type);
    static std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);
};

}  // namespace rg
