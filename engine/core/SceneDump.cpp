/*
 * Writes the loaded scenes as an indented text tree, going from scene to root object to components
 * and then children. dumpScenes prints a header per scene and calls dumpObject at depth 1, which
 * recurses one level deeper for each child. Component labels come from the runtime type name,
 * demangled and stripped of namespaces.
 */
#include "engine/core/SceneDump.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace rg {

std::string demangledTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free. If it fails, the mangled text
    // itself goes through the stripping below.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    const std::string full = status == 0 && plain ? plain.get() : mangled;
    // Drop every namespace qualifier: "rg::Ref<rg::Button>" reads "Ref<Button>".
    std::string out;
    // Copies characters until "::", then removes the identifier just written. For
    // "rg::Ref<rg::Button>", the first "rg" goes, "Ref<rg" shrinks back to "Ref<", and the result
    // is "Ref<Button>".
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            // This qualifier ends in a parenthesis, which the identifier loop below would not
            // remove.
            const std::string anonymous = "(anonymous namespace)";
            if (out.size() >= anonymous.size() &&
                out.compare(out.size() - anonymous.size(), anonymous.size(), anonymous) == 0)
                out.resize(out.size() - anonymous.size());
            while (!out.empty() &&
                   (std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '_'))
                out.pop_back();
            ++i;
            continue;
        }
        out += full[i];
    }
    return out;
}

std::string typeName(const Component& component) {
    return demangledTypeName(typeid(component).name());
}

void dumpObject(std::ostream& out, const GameObject& object, int depth) {
    // Returning before the recursion hides the whole subtree.
    if (object.hiddenFromDump()) return;
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out << indent << object.path() << (object.activeSelf() ? " [active]" : " [inactive]")
        << " tag=" << object.tag() << '\n';
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.component(i);
        out << indent << "  - " << typeName(c);
        if (!c.enabled()) out << " [disabled]";
        const std::string state = c.describe();
        if (!state.empty()) out << ' ' << state;
        out << '\n';
    }
    for (const GameObject& child : object.children()) dumpObject(out, child, depth + 1);
}

void dumpScenes(std::ostream& out, Engine& engine) {
    for (Scene* scene : engine.loadedScenes()) {
        // An empty scene is listed only if it is the active one.
        if (scene != &engine.activeScene() && scene->rootCount() == 0) continue;
        out << "scene \"" << scene->name() << "\"";
        if (scene->buildIndex() >= 0) out << " (build " << scene->buildIndex() << ")";
        out << '\n';
        for (std::size_t i = 0; i < scene->rootCount(); ++i) dumpObject(out, scene->root(i), 1);
    }
}

void dumpScenes(std::ostream& out) {
    dumpScenes(out, Engine::current());
}

}  // namespace rg
