// The engine's projection and model-view matrices (column-major 4 × 4), with a model-view stack
// that the node tree pushes and pops while it visits.
#pragma once

#include <array>

namespace engine {

using Mat4 = std::array<float, 16>;

namespace matrix {
Mat4 Identity();
Mat4 Ortho(float left, float right, float bottom, float top, float near_z, float far_z);
Mat4 Multiply(const Mat4& a, const Mat4& b);  // a × b

void SetProjection(const Mat4& m);
const Mat4& Projection();
void LoadModelViewIdentity();
void PushModelView();
void PopModelView();
void TranslateModelView(float x, float y, float z);
void ScaleModelView(float sx, float sy, float sz);
const Mat4& ModelView();
// projection × model-view, for the shaders.
Mat4 ModelViewProjection();
}  // namespace matrix

}  // namespace engine
