// Frame strips: one picture of N equal frames side by side, which the game cuts into frames
// by index. Each frame is drawn by a function of its index, in its own frame_w x frame_h
// box from (0, 0) and clipped to it, so no frame shows a sliver of its neighbour.
#pragma once

#include <cairo.h>

#include <functional>

namespace assetgen {

using FrameFn = std::function<void(cairo_t* cr, int frame)>;

inline void Strip(cairo_t* cr, int frames, double frame_w, double frame_h, const FrameFn& draw) {
  for (int frame = 0; frame < frames; ++frame) {
    cairo_save(cr);
    cairo_rectangle(cr, frame * frame_w, 0, frame_w, frame_h);
    cairo_clip(cr);
    cairo_translate(cr, frame * frame_w, 0);
    draw(cr, frame);
    cairo_restore(cr);
  }
}

}  // namespace assetgen
