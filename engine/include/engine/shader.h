// Shader programs and their cache. The game draws with two programs: position-texture-colour
// (textured quads tinted by a vertex colour) and position-colour (solid primitives).
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/gl.h"

namespace engine {

// Fixed attribute locations shared by every program.
enum VertexAttrib : GLuint {
  kVertexAttribPosition = 0,
  kVertexAttribColor = 1,
  kVertexAttribTexCoords = 2,
};

class GLProgram {
 public:
  GLProgram(const char* vertex_source, const char* fragment_source);
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  bool valid() const { return program_ != 0; }
  GLuint program() const { return program_; }
  void use();
  // Uploads the current projection × model-view to the program's matrix uniform.
  void setUniformsForBuiltins();
  // Uploads a given projection × model-view (one the quad list kept with its quads).
  void setMatrix(const std::array<float, 16>& mvp);
  // Rebuilds the GL program after the context was lost.
  void reload();

 private:
  void build();
  std::string vertex_source_;
  std::string fragment_source_;
  GLuint program_ = 0;
  GLint mvp_location_ = -1;
};

class ShaderCache {
 public:
  static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
  // The texture alone: what kPositionTextureColor draws when every vertex colour is exactly
  // white, to the byte, with less work a pixel (the quad list's choice for such quads).
  static constexpr const char* kPositionTexture = "ShaderPositionTexture";
  static constexpr const char* kPositionColor = "ShaderPositionColor";

  static ShaderCache* shared();
  void loadDefaultShaders();
  void reloadDefaultShaders();
  GLProgram* programForKey(const std::string& key);

 private:
  std::map<std::string, GLProgram*> programs_;
};

}  // namespace engine
