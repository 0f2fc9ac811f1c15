// A colour of four components, nominally 0 to 1 each; the library's drawing colour.
#pragma once

template <class T>
class ZrTemplateColor {
 public:
  ZrTemplateColor() = default;  // opaque white
  ZrTemplateColor(T r, T g, T b) : red(r), green(g), blue(b) {}
  ZrTemplateColor(T r, T g, T b, T a) : red(r), green(g), blue(b), alpha(a) {}

  void Set(T r, T g, T b, T a) {
    red = r;
    green = g;
    blue = b;
    alpha = a;
  }

  T red = 1;
  T green = 1;
  T blue = 1;
  T alpha = 1;
};

using ZrGraphicColor = ZrTemplateColor<float>;
