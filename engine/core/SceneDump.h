// Scene dump: a readable tree of every loaded scene, for --dump-scene-at and for tests.
//
//   scene "MainMenu" (build 1)
//     Canvas [active] tag=Untagged
//       - Transform
//       - Canvas
//       Canvas/Play [inactive] tag=Untagged
//         - Transform position=(0, -120, 0)
//         - Button [disabled] text="Play" interactable=true
// Objects hidden from the dump (and their children) are left out.
#pragma once

#include <iosfwd>
#include <string>

namespace rg {

class Component;
class Engine;
class GameObject;

void dumpScenes(std::ostream& out);  // Engine::current()
void dumpScenes(std::ostream& out, Engine& engine);
void dumpObject(std::ostream& out, const GameObject& object, int depth = 0);

// A component's type name without namespaces ("Button" for rg::Button).
std::string typeName(const Component& component);
// The same for a typeid(...).name() string.
std::string demangledTypeName(const char* mangled);

}  // namespace rg
