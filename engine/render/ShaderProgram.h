// ShaderProgram: a linked GLSL ES 3.00 program and its uniform locations. Needs a current context.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rg {

class ShaderProgram {
  public:
    // Compiling: null with `error` holding the compiler's or linker's log, prefixed by `label`.
    static std::unique_ptr<ShaderProgram> compile(std::string_view label, std::string_view vertexSource,
                                                  std::string_view fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Use: bind for drawing; a uniform's location, -1 when the program has none by that name
    // (GL ignores writes to -1, so an unused uniform is harmless).
    void use() const;
    int uniform(const char* name) const;
    unsigned int id() const { return program_; }

  private:
    explicit ShaderProgram(unsigned int program) : program_(program) {}
    unsigned int program_;
};

}  // namespace rg
