// ShaderProgram: a linked GLSL ES 3.00 program. Needs a current context.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rg {

class ShaderProgram {
  public:
    // Compiling: `prelude` (shared declarations, #define lines) goes right after each stage's
    // #version line, and `fragmentPrelude` after it in the fragment stage alone (functions that
    // need what only a fragment stage has, such as derivatives). Null with `error` holding the
    // compiler's or linker's log, prefixed by `label`.
    static std::unique_ptr<ShaderProgram> compile(std::string_view label, std::string_view vertexSource,
                                                  std::string_view fragmentSource, std::string_view prelude,
                                                  std::string_view fragmentPrelude, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Binds for drawing.
    void use() const;
    // Set-up lookups, made once when a pass is created and kept: a uniform's location (-1 when
    // the program has none by that name; GL ignores writes to -1), and tying the uniform block
    // `name` to buffer binding point `binding` (false when the program has no such block).
    int uniform(const char* name) const;
    bool bindBlock(const char* name, unsigned int binding) const;
    unsigned int id() const { return program_; }

  private:
    explicit ShaderProgram(unsigned int program) : program_(program) {}
    unsigned int program_;
};

}  // namespace rg
