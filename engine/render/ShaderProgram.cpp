/*
 * Builds a GL program from two shader sources and owns its name until destruction. Each stage is
 * compiled with the shared prelude spliced in, then both are linked; the first step that fails
 * ends the build with its log in `error` and its GL objects deleted. Block bindings are state of
 * the program itself, so they can be set without calling use() first.
 */
#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <string>

#include "engine/render/GlApi.h"

namespace rg {

namespace {

// The prelude goes after the #version line; `#line 2` keeps the compiler's line numbers those of
// the shader file.
GLuint compileStage(GLenum stage, std::string_view source, std::string_view prelude, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    // A source without a newline counts wholly as its first line; both min calls keep npos and the
    // step past the newline inside the string, leaving an empty rest.
    const std::size_t firstLine = std::min(source.find('\n'), source.size());
    const std::string text = std::string(source.substr(0, firstLine)) + "\n" + std::string(prelude) +
                             "\n#line 2\n" +
                             std::string(source.substr(std::min(firstLine + 1, source.size())));
    const char* data = text.data();
    // The explicit length means GL does not look for a terminating zero.
    const GLint length = static_cast<GLint>(text.size());
    glShaderSource(shader, 1, &data, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    log.assign(static_cast<std::size_t>(std::max(size, 1)), '\0');
    glGetShaderInfoLog(shader, size, nullptr, log.data());
    glDeleteShader(shader);
    // GL never gives 0 as a shader name, so it can stand for failure.
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::compile(std::string_view label, std::string_view vertexSource,
                                                      std::string_view fragmentSource,
                                                      std::string_view prelude, std::string_view fragmentPrelude,
                                                      std::string& error) {
    std::string log;
    const GLuint vs = compileStage(GL_VERTEX_SHADER, vertexSource, prelude, log);
    if (vs == 0) {
        error = std::string(label) + " vertex shader: " + log;
        return nullptr;
    }
    // The shared prelude comes first, so the fragment prelude can use what it declares.
    const GLuint fs =
        compileStage(GL_FRAGMENT_SHADER, fragmentSource, std::string(prelude) + std::string(fragmentPrelude), log);
    if (fs == 0) {
        // The vertex stage has already compiled and nothing owns it yet, so it must be deleted by
        // hand.
        glDeleteShader(vs);
        error = std::string(label) + " fragment shader: " + log;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program, so
    // neither outcome of the link has to clean them up.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &size);
        log.assign(static_cast<std::size_t>(std::max(size, 1)), '\0');
        glGetProgramInfoLog(program, size, nullptr, log.data());
        glDeleteProgram(program);
        error = std::string(label) + " link: " + log;
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    // A program of a lost context is no program in the one that replaced it: nothing to delete,
    // and deleting a name that is no program would be a GL error.
    if (glIsProgram(program_) == GL_TRUE) glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

bool ShaderProgram::bindBlock(const char* name, unsigned int binding) const {
    const GLuint index = glGetUniformBlockIndex(program_, name);
    // A block that no stage actively uses may be dropped by the linker and then also ends up here.
    if (index == GL_INVALID_INDEX) return false;
    glUniformBlockBinding(program_, index, binding);
    return true;
}

}  // namespace rg
