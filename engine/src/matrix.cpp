/*
 * Keeps one projection and a stack of model-view matrices, and multiplies them for drawing.
 * Matrices are stored by columns, as GL expects: row r of column c is at c * 4 + r, which puts a
 * translation at 12 to 14. Changes touch only the top of the stack.
 */
#include "engine/matrix.h"

#include <vector>

namespace engine::matrix {
namespace {
Mat4 g_projection = Identity();
std::vector<Mat4>& Stack() {
  static std::vector<Mat4> stack{Identity()};
  return stack;
}
}  // namespace

Mat4 Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Mat4 Ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 m = Identity();
  // Maps each range onto -1 to 1, so its two bounds must differ: l 0 and r 480 give a factor of
  // 2/480 and an offset of -1, taking 480 to 1.
  m[0] = 2.0f / (r - l);
  m[5] = 2.0f / (t - b);
  m[10] = -2.0f / (f - n);
  m[12] = -(r + l) / (r - l);
  m[13] = -(t + b) / (t - b);
  m[14] = -(f + n) / (f - n);
  return m;
}

Mat4 Multiply(const Mat4& a, const Mat4& b) {
  Mat4 out{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
      out[col * 4 + row] = sum;
    }
  return out;
}

void SetProjection(const Mat4& m) { g_projection = m; }
const Mat4& Projection() { return g_projection; }
void LoadModelViewIdentity() { Stack().back() = Identity(); }
void PushModelView() { Stack().push_back(Stack().back()); }
void PopModelView() {
  // The bottom matrix stays, as the other functions use back() without a check.
  if (Stack().size() > 1) Stack().pop_back();
}

void TranslateModelView(float x, float y, float z) {
  Mat4 t = Identity();
  t[12] = x;
  t[13] = y;
  t[14] = z;
  // Multiplied on the right, so the latest step meets the vertex first: after translating by 10
  // and then scaling by 2, x 3 becomes 6, then 16.
  Stack().back() = Multiply(Stack().back(), t);
}

void ScaleModelView(float sx, float sy, float sz) {
  Mat4 s = Identity();
  s[0] = sx;
  s[5] = sy;
  s[10] = sz;
  Stack().back() = Multiply(Stack().back(), s);
}

const Mat4& ModelView() { return Stack().back(); }
Mat4 ModelViewProjection() { return Multiply(g_projection, Stack().back()); }

}  // namespace engine::matrix
