#include "platform/sdl_canvas.hpp"

#include <cmath>

namespace plat {

Picture SdlCanvas::picture(SurfacePtr argb) {
  Picture p;
  if (!argb) return p;
  p.w = argb->w;
  p.h = argb->h;
  p.tex.reset(SDL_CreateTextureFromSurface(r_, argb.get()));
  if (p.tex) SDL_SetTextureBlendMode(p.tex.get(), SDL_BLENDMODE_BLEND);
  return p;
}

void SdlCanvas::colour(eng::Colour c, Uint8 alpha) {
  const eng::Rgb rgb = eng::to_rgb(c);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, rgb.r, rgb.g, rgb.b, alpha);
}

void SdlCanvas::fill(const SDL_FRect& r, eng::Colour c, Uint8 alpha) {
  colour(c, alpha);
  SDL_RenderFillRectF(r_, &r);
}

void SdlCanvas::outline(const SDL_FRect& r, eng::Colour c, Uint8 alpha) {
  colour(c, alpha);
  SDL_RenderDrawRectF(r_, &r);
}

void SdlCanvas::line(float x1, float y1, float x2, float y2, eng::Colour c, Uint8 alpha) {
  colour(c, alpha);
  SDL_RenderDrawLineF(r_, x1, y1, x2, y2);
}

void SdlCanvas::copy(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, eng::Colour tint, Uint8 alpha,
                     bool flip_x, bool flip_y, float angle, SDL_FPoint centre) {
  if (!p.tex) return;
  const eng::Rgb rgb = eng::to_rgb(tint);
  SDL_SetTextureColorMod(p.tex.get(), rgb.r, rgb.g, rgb.b);
  SDL_SetTextureAlphaMod(p.tex.get(), alpha);
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0 && std::fmod(angle, 360.0f) == 0) {
    SDL_RenderCopyF(r_, p.tex.get(), &src, &dst);
    return;
  }
  // SDL turns clockwise.
  SDL_RenderCopyExF(r_, p.tex.get(), &src, &dst, -static_cast<double>(angle), &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::copy(const Picture& p, int x, int y, Uint8 alpha) {
  if (!p.tex) return;
  SDL_SetTextureColorMod(p.tex.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(p.tex.get(), alpha);
  const SDL_Rect dst{x, y, p.w, p.h};
  SDL_RenderCopy(r_, p.tex.get(), nullptr, &dst);
}

}  // namespace plat
