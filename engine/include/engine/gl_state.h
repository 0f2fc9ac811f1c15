// A small cache of GL state, so repeated binds of the same program, texture or blend function
// cost nothing; invalidated when the GL context is re-created.
#pragma once

#include "engine/gl.h"

namespace engine::glstate {

enum VertexAttribFlags : unsigned {
  kFlagNone = 0,
  kFlagPosition = 1 << 0,
  kFlagColor = 1 << 1,
  kFlagTexCoords = 1 << 2,
  kFlagPosColorTex = kFlagPosition | kFlagColor | kFlagTexCoords,
};

void Invalidate();
void UseProgram(GLuint program);
void BindTexture2D(GLuint texture);
GLuint BoundTexture2D();
void DeleteTexture(GLuint texture);
void BlendFunc(GLenum source, GLenum destination);
void EnableVertexAttribs(unsigned flags);

}  // namespace engine::glstate
