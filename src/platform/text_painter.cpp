#include "platform/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/log.hpp"
#include "engine/regular_file.hpp"
#include "platform/font_lookup.hpp"
#include "platform/pixel_runs.hpp"
#include "platform/text_layout.hpp"

namespace plat {
namespace {

constexpr size_t kMaxBlocks = 1024;
constexpr size_t kMaxPixels = size_t{4} << 20;  // 16 MB of text

template <class T>
void append_raw(std::string& s, const T& v) {
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  s.append(b, sizeof(T));
}

// The glyphs of one line over their edge, in one picture that reaches a pixel
// past them where the edge does. The edge is the glyphs in its colour a pixel
// away: in all eight directions for an outline, right and below for a shadow.
// The glyphs lie over it, so where they cover fully their pixels stay their
// own. `dx`, `dy`: the picture's corner from the glyphs'.
SurfacePtr with_edge(SurfacePtr glyphs, eng::TextEdge edge, eng::Colour colour, int& dx, int& dy) {
  if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(glyphs.get()))
    glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!glyphs) return nullptr;
  const int before = edge == eng::TextEdge::Outline ? 1 : 0;  // columns (and rows) added left (and above)
  const int w = glyphs->w + before + 1, h = glyphs->h + before + 1;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return glyphs;
  dx = dy = -before;
  // The glyphs' coverage at each picture pixel, with a clear border a pixel
  // wide round the picture so that every pixel has eight neighbours.
  const int stride = w + 2;
  std::vector<uint8_t> cover(static_cast<size_t>(stride * (h + 2)));
  for (int y = 0; y < glyphs->h; ++y) {
    const Uint32* in = pixel_row(glyphs.get(), y);
    uint8_t* to = cover.data() + (y + before + 1) * stride + before + 1;
    for (int x = 0; x < glyphs->w; ++x) to[x] = static_cast<uint8_t>(in[x] >> 24);
  }
  const eng::Rgb e = eng::to_rgb(colour);
  const Uint32 edge_rgb = Uint32{e.r} << 16 | Uint32{e.g} << 8 | e.b;
  for (int y = 0; y < h; ++y) {
    Uint32* row = pixel_row(out.get(), y);
    const uint8_t* c = cover.data() + (y + 1) * stride + 1;
    const Uint32* in = y >= before && y - before < glyphs->h ? pixel_row(glyphs.get(), y - before) : nullptr;
    for (int x = 0; x < w; ++x, ++c) {
      Uint32 edge_a;
      if (before == 0) {
        edge_a = c[-stride - 1];
      } else {
        // The eight copies one over another.
        Uint32 clear = 255;
        for (const int at : {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1})
          if (c[at]) clear = clear * (255u - c[at]) / 255u;
        edge_a = 255 - clear;
      }
      const Uint32 a = *c;
      if (a == 255) {
        row[x] = in[x - before];
      } else if (a == 0) {
        row[x] = edge_a << 24 | edge_rgb;
      } else {
        // The glyph over the edge, in 255ths of 255ths.
        const Uint32 px = in[x - before], under = edge_a * (255 - a), total = a * 255 + under;
        auto mix = [&](int shift) {
          return ((px >> shift & 0xFF) * a * 255 + (edge_rgb >> shift & 0xFF) * under + total / 2) / total << shift;
        };
        row[x] = (total + 127) / 255 << 24 | mix(16) | mix(8) | mix(0);
      }
    }
  }
  return out;
}

}  // namespace

TextPainter::TextPainter(Canvas& canvas) : canvas_(canvas) {
  ttf_ok_ = TTF_Init() == 0;
  if (!ttf_ok_) eng::log_line(std::string("text: SDL_ttf would not start: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
  blocks_.clear();
  faces_.clear();
  if (ttf_ok_) TTF_Quit();
}

TTF_Font* TextPainter::face(Font font) {
  if (!ttf_ok_) return nullptr;
  if (font.size <= 0) font.size = 12;
  const int key = font.size * 2 + (font.bold ? 1 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();

  if (!paths_looked_up_) {
    paths_looked_up_ = true;
    regular_path_ = find_font_file(false);
    bold_path_ = find_font_file(true);
    if (regular_path_.empty()) regular_path_ = bold_path_;
  }
  FontPtr f;
  if (regular_path_.empty()) {
    if (!no_font_logged_) eng::log_line("text: no DejaVu Sans font installed; text is not drawn");
    no_font_logged_ = true;
  } else {
    // Without a bold face of its own, the regular one is emboldened.
    const bool own_bold = font.bold && !bold_path_.empty() && bold_path_ != regular_path_;
    const std::string& path = own_bold ? bold_path_ : regular_path_;
    // The face reads its file as it draws: the bytes stay here as long as it.
    auto& bytes = font_files_[path];
    eng::FileProblem problem;
    if (bytes.empty())
      if (auto read = eng::read_regular_file(path, 64u << 20, &problem)) bytes = std::move(*read);
    SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw) f.reset(TTF_OpenFontRW(rw, 1, font.size));
    if (!f)
      eng::log_line("text: cannot open " + path + " at " + std::to_string(font.size) +
                    " px: " + (bytes.empty() ? problem.reason : TTF_GetError()));
    else if (font.bold && !own_bold)
      TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
  }
  return faces_.emplace(key, std::move(f)).first->second.get();
}

const TextPainter::Block* TextPainter::block(Font font, std::string_view text, const TextStyle& style) {
  const float wrap = style.wrap > 0 ? style.wrap : -1;
  key_.clear();
  append_raw(key_, font.size);
  append_raw(key_, font.bold);
  append_raw(key_, style.colour);
  append_raw(key_, wrap);
  append_raw(key_, style.literal);
  append_raw(key_, style.edge);
  if (style.edge != eng::TextEdge::None) append_raw(key_, style.edge_colour);
  key_.append(text);
  auto it = blocks_.find(key_);
  if (it != blocks_.end()) {
    it->second.used = frame_;
    return &it->second;
  }

  TTF_Font* f = face(font);
  if (!f) return nullptr;
  const MeasureFn width = [f](std::string_view s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
    return w;
  };
  layout_lines(text, style.literal, wrap, width, lines_);

  Block b;
  b.skip = TTF_FontLineSkip(f);
  b.used = frame_;
  const eng::Rgb rgb = eng::to_rgb(style.colour);
  const SDL_Color c{rgb.r, rgb.g, rgb.b, 255};
  b.lines.resize(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line& line = b.lines[i];
    line.h = TTF_FontHeight(f);
    if (lines_[i].empty()) continue;
    SurfacePtr s(TTF_RenderUTF8_Blended(f, lines_[i].c_str(), c));
    ++renders_;
    if (!s) continue;
    line.w = s->w;
    line.h = s->h;
    if (style.edge != eng::TextEdge::None) s = with_edge(std::move(s), style.edge, style.edge_colour, line.dx, line.dy);
    if (!s) continue;
    line.pic = canvas_.picture(std::move(s));
    b.width = std::max(b.width, line.w);
    b.pixels += static_cast<size_t>(line.pic.w) * static_cast<size_t>(line.pic.h);
  }
  pixels_ += b.pixels;
  const Block* out = &blocks_.emplace(key_, std::move(b)).first->second;
  if (blocks_.size() > kMaxBlocks || pixels_ > kMaxPixels) {
    evict();
    out = &blocks_.find(key_)->second;
  }
  return out;
}

// Drops the texts used longest ago (never one used in this frame) until the
// cache is down to three quarters of its bounds.
void TextPainter::evict() {
  std::vector<std::pair<uint64_t, const std::string*>> old;
  for (const auto& [k, b] : blocks_)
    if (b.used != frame_) old.emplace_back(b.used, &k);
  std::sort(old.begin(), old.end());
  std::vector<std::string> gone;
  size_t count = blocks_.size(), pixels = pixels_;
  for (const auto& [used, k] : old) {
    if (count <= kMaxBlocks * 3 / 4 && pixels <= kMaxPixels * 3 / 4) break;
    --count;
    pixels -= blocks_.find(*k)->second.pixels;
    gone.push_back(*k);
  }
  for (const auto& k : gone) blocks_.erase(k);
  pixels_ = pixels;
}

int TextPainter::width(Font font, std::string_view text) {
  TTF_Font* f = face(font);
  int w = 0, h = 0;
  if (f) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return w;
}

const std::pair<Font, std::string>& TextPainter::fitted(Font font, std::string_view text, float fit) {
  key_.clear();
  append_raw(key_, font.size);
  append_raw(key_, font.bold);
  append_raw(key_, fit);
  key_.append(text);
  if (auto it = fits_.find(key_); it != fits_.end()) return it->second;
  if (fits_.size() > 256) fits_.clear();
  const int room = static_cast<int>(std::floor(fit));
  // A size or two smaller first, down to three quarters; then cut short.
  Font f = font;
  const int smallest = std::max(8, static_cast<int>(std::lround(font.size * 0.75)));
  while (f.size > smallest && width(f, text) > room) --f.size;
  std::string out(text);
  if (width(f, out) > room) {
    static const std::string kEllipsis = "\xE2\x80\xA6";
    while (!out.empty() && width(f, out + kEllipsis) > room) pop_utf8(out);
    out += kEllipsis;
  }
  return fits_.emplace(key_, std::pair{f, std::move(out)}).first->second;
}

void TextPainter::draw(Font font, std::string_view text, float x, float y, const TextStyle& style) {
  if (text.empty() || !(style.alpha > 0)) return;
  if (style.fit > 0) {
    const auto& [f, t] = fitted(font, text, style.fit);
    if (f.size != font.size || t != text) {
      TextStyle fits = style;
      fits.fit = -1;
      const std::pair<Font, std::string> copy{f, t};  // the cache may change while drawing
      draw(copy.first, copy.second, x, y, fits);
      return;
    }
  }
  const Block* b = block(font, text, style);
  if (!b) return;
  const int sep = style.line_sep > 0 ? static_cast<int>(std::lround(style.line_sep)) : b->skip;
  const int height = sep * static_cast<int>(b->lines.size());
  float top = y;
  if (style.valign == eng::VAlign::Middle) top -= height / 2.0f;
  if (style.valign == eng::VAlign::Bottom) top -= height;
  const Uint8 a = alpha_byte(style.alpha);
  int line_y = static_cast<int>(std::floor(top));
  for (const Line& line : b->lines) {
    if (line.pic) {
      float left = x;
      if (style.halign == eng::HAlign::Center) left -= line.w / 2.0f;
      if (style.halign == eng::HAlign::Right) left -= line.w;
      canvas_.copy(line.pic, static_cast<int>(std::floor(left)) + line.dx, line_y + line.dy, a);
    }
    line_y += sep;
  }
}

SDL_Point TextPainter::measure(Font font, std::string_view text, const TextStyle& style) {
  const Block* b = text.empty() ? nullptr : block(font, text, style);
  if (!b) return {0, 0};
  const int sep = style.line_sep > 0 ? static_cast<int>(std::lround(style.line_sep)) : b->skip;
  return {b->width, sep * static_cast<int>(b->lines.size())};
}

}  // namespace plat
