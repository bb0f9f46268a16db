/*
 * Compiles and links a pair of shaders and remembers where their uniforms lie. The constructor
 * attaches both stages, then links; Check turns a failure at either step into an exception that
 * carries the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

template <class GetStatus, class GetLog>
void Check(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (succeeded == GL_TRUE) return;
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader cannot be built: ") + log.data());
}

}

Program::Program(const char* vertexSource, const char* fragmentSource, const char* defines) {
    Attach(GL_VERTEX_SHADER, defines, vertexSource);
    Attach(GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    Check(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Attach(GLenum stage, const char* defines, const char* source) const {
    // The version line has to come first, so the defines go after it.
    const std::array parts{"#version 300 es\nprecision highp float;\n", defines, source};
    const GLuint shader = glCreateShader(stage);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

GLint Program::Find(const char* uniform) const {
    for (const auto& [known, location] : locations) {
        // Compares addresses, not text: a literal stored at two addresses gets two entries with
        // the same location. A name that the program lacks is kept as -1, which the glUniform
        // calls ignore.
        if (known == uniform) return location;
    }
    return locations.emplace_back(uniform, glGetUniformLocation(name, uniform)).second;
}

}
