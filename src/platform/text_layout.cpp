#include "platform/text_layout.hpp"

namespace plat {
namespace {

// Cuts a word too wide for a line of its own into runs of characters that
// fit; each holds at least one character. The last one is left in `rest`.
void cut_word(std::string_view word, float wrap, const MeasureFn& width, std::vector<std::string>& lines,
              std::string& rest) {
  while (!word.empty()) {
    size_t fit = 0;
    for (size_t i = 0; i < word.size();) {
      const size_t n = std::min(utf8_length(static_cast<unsigned char>(word[i])), word.size() - i);
      if (fit > 0 && width(word.substr(0, i + n)) > wrap) break;
      i += n;
      fit = i;
    }
    if (fit == word.size()) {
      rest.assign(word);
      return;
    }
    lines.emplace_back(word.substr(0, fit));
    word.remove_prefix(fit);
  }
  rest.clear();
}

void wrap_paragraph(std::string_view para, float wrap, const MeasureFn& width, std::vector<std::string>& lines) {
  if (wrap <= 0 || width(para) <= wrap) {
    lines.emplace_back(para);
    return;
  }
  std::string line;
  bool first = true;  // no word on the line yet (it may still hold spaces)
  std::string candidate;
  while (true) {
    const size_t sp = para.find(' ');
    const std::string_view word = para.substr(0, sp);
    candidate = line;
    if (!first) candidate += ' ';
    candidate += word;
    if (first || width(candidate) <= wrap) {
      line.swap(candidate);
      first = false;
    } else {
      lines.push_back(std::move(line));
      line.assign(word);
    }
    if (width(line) > wrap) cut_word(std::string(line), wrap, width, lines, line);
    if (sp == std::string_view::npos) break;
    para.remove_prefix(sp + 1);
  }
  lines.push_back(std::move(line));
}

}  // namespace

void layout_lines(std::string_view text, bool literal, float wrap, const MeasureFn& width,
                  std::vector<std::string>& lines) {
  lines.clear();
  while (true) {
    size_t end = 0;
    while (end < text.size() && text[end] != '\n' && (literal || text[end] != '#')) ++end;
    std::string_view para = text.substr(0, end);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    wrap_paragraph(para, wrap, width, lines);
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace plat
