#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// A linked pair of shaders.
class Program {
public:
    /// The sources come without a version line; `defines` goes before both. Throws `std::runtime_error`.
    Program(const char* vertexSource, const char* fragmentSource, const char* defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    // The program must be in use.
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, const Vector2& value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vector3& value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vector4& value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    /// Without its alpha.
    void Set(const char* uniform, const Color& value) const { glUniform3f(Find(uniform), value.r, value.g, value.b); }
    void Set(const char* uniform, const Matrix& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    /// Names are literals; the driver's look-up by text would cost more than a frame's uniforms do.
    GLint Find(const char* uniform) const;
    void Attach(GLenum stage, const char* defines, const char* source) const;

    GLuint name = glCreateProgram();
    mutable std::vector<std::pair<const char*, GLint>> locations;
};

}
