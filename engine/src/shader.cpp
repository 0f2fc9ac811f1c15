/*
 * Compiles and links the engine's three built-in GL ES 2 programs and keeps them by key. Looking
 * up a program creates the defaults on first need; a caller must then make it current with use()
 * before setting its matrix. Each program keeps its sources, so the cache can rebuild the GL
 * objects in place while pointers to the GLProgram objects stay valid. Everything here needs a
 * current GL context.
 */
#include "engine/shader.h"

#include <vector>

#include "engine/gl_state.h"
#include "engine/log.h"
#include "engine/matrix.h"

namespace engine {
namespace {

constexpr const char* kPositionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
})";

// The texel is multiplied by the vertex colour channel by channel: white leaves it as it is, and
// (1, 1, 1, 0.5) halves only its alpha.
constexpr const char* kPositionTextureColorFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

constexpr const char* kPositionTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_texCoord = a_texCoord;
})";

constexpr const char* kPositionTextureFragment = R"(
precision lowp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
})";

constexpr const char* kPositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
})";

constexpr const char* kPositionColorFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
void main() {
  gl_FragColor = v_fragmentColor;
})";

GLuint Compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // Holds at most 511 characters of the log and its terminator. The caller sees only the 0,
    // which GL never gives to a real shader.
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    LogFormat("engine: shader compile failed: %s", info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLProgram::GLProgram(const char* vertex_source, const char* fragment_source)
    : vertex_source_(vertex_source), fragment_source_(fragment_source) {
  build();
}

GLProgram::~GLProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

void GLProgram::build() {
  // The old name is forgotten, not deleted: in a fresh context that number may already belong to
  // another program. It also stays 0 if a step below fails.
  program_ = 0;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex_source_);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment_source_);
  if (vs == 0 || fs == 0) return;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations are fixed before linking, because a binding only takes effect at the next link.
  // Naming an attribute the shader lacks, such as a_color in the texture-only program, is no
  // error.
  glBindAttribLocation(program, kVertexAttribPosition, "a_position");
  glBindAttribLocation(program, kVertexAttribColor, "a_color");
  glBindAttribLocation(program, kVertexAttribTexCoords, "a_texCoord");
  glLinkProgram(program);
  // This only marks the shaders: GL frees them once the program they are attached to is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log("engine: shader link failed");
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  mvp_location_ = glGetUniformLocation(program, "u_MVPMatrix");
  GLint sampler = glGetUniformLocation(program, "u_texture");
  // The colour-only program has no sampler and gets -1 here. glUniform1i writes to the program in
  // use, so this one is made current first.
  if (sampler >= 0) {
    glstate::UseProgram(program);
    glUniform1i(sampler, 0);
  }
}

void GLProgram::reload() { build(); }

void GLProgram::use() { glstate::UseProgram(program_); }

void GLProgram::setUniformsForBuiltins() {
  if (mvp_location_ < 0) return;
  const Mat4 mvp = matrix::ModelViewProjection();
  glUniformMatrix4fv(mvp_location_, 1, GL_FALSE, mvp.data());
}

void GLProgram::setMatrix(const std::array<float, 16>& mvp) {
  if (mvp_location_ < 0) return;
  glUniformMatrix4fv(mvp_location_, 1, GL_FALSE, mvp.data());
}

ShaderCache* ShaderCache::shared() {
  static ShaderCache* cache = new ShaderCache();  // lives as long as the process
  return cache;
}

void ShaderCache::loadDefaultShaders() {
  if (programs_.empty()) {
    programs_[kPositionTextureColor] = new GLProgram(kPositionTextureColorVertex, kPositionTextureColorFragment);
    programs_[kPositionTexture] = new GLProgram(kPositionTextureVertex, kPositionTextureFragment);
    programs_[kPositionColor] = new GLProgram(kPositionColorVertex, kPositionColorFragment);
  }
}

void ShaderCache::reloadDefaultShaders() {
  // The cached state goes first, since build() binds through glstate and a new program can get a
  // number the old one had.
  glstate::Invalidate();
  for (auto& entry : programs_) entry.second->reload();
}

GLProgram* ShaderCache::programForKey(const std::string& key) {
  loadDefaultShaders();
  auto it = programs_.find(key);
  return it == programs_.end() ? nullptr : it->second;
}

}  // namespace engine
