// Prefab: a named factory that builds an object tree, used with instantiate().
#pragma once

#include <functional>
#include <string>

namespace rg {

class GameObject;

// build fills the root that instantiate() creates (named after the prefab): components,
// children, values. It must not keep references to the root beyond the call except as Ref.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace rg
