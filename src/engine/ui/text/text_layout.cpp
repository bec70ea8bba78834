#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/state.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

// Shares of the text's size. A line is as tall as its largest letter, with its digits and characters in the middle.
constexpr float LinePitch = 1.2f;
constexpr float BaselineBelowMiddle = 0.35f;

// Shrinking in steps lets a counter that changes in every frame keep its glyphs.
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestScale = 0.25f;

struct Line {
  /// Its letters, with the spaces or the line feed that end it.
  std::size_t begin = 0, end = 0;
  /// Without those.
  float width = 0;
  float size = 0;
  /// From the top of the first line.
  float middle = 0;
};

bool IsBlank(char32_t character) { return character <= U' '; }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view NeverFirst = U"，。、！？：；）》」』”’…,.!?:;)%";
  constexpr std::u32string_view NeverLast = U"（《「『“‘(";
  constexpr char32_t FirstIdeograph = 0x2E80;
  if (IsBlank(after) || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
    return false;
  }
  return IsBlank(before) || before == U'-' || before >= FirstIdeograph || after >= FirstIdeograph;
}

/// Letters at their full size, to be broken into lines of one width or another.
class Paragraph {
public:
  Paragraph(std::span<const Letter> letters, float lineSpacing) : _letters(letters), _lineSpacing(lineSpacing) {
    const Font& font = State<Font>();
    for (const Letter& letter : letters) {
      _advances.push_back(letter.character < U' ' ? 0 : font.Advance(letter.character, letter.bold) * letter.size);
    }
  }

  float Advance(std::size_t index) const { return _advances[index]; }

  std::vector<Line> BrokenAt(float width) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < _letters.size(); begin = lines.back().end) {
      Line line = Measured(begin, EndOfLine(begin, width));
      const float pitch = lines.empty() ? 0 : (lines.back().size + line.size) / 2 * LinePitch * _lineSpacing;
      line.middle = lines.empty() ? line.size / 2 : lines.back().middle + pitch;
      lines.push_back(line);
    }
    return lines;
  }

private:
  /// A word that is wider than a whole line is cut where the line is full.
  std::size_t EndOfLine(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t index = begin; index < _letters.size(); ++index) {
      const char32_t character = _letters[index].character;
      if (character == U'\n') return index + 1;
      pen += _advances[index];
      if (index == begin) continue;
      if (MayBreakBetween(_letters[index - 1].character, character)) lastBreak = index;
      if (pen > width && !IsBlank(character)) return lastBreak > begin ? lastBreak : index;
    }
    return _letters.size();
  }

  Line Measured(std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    float pen = 0;
    for (std::size_t index = begin; index < end; ++index) {
      pen += _advances[index];
      if (IsBlank(_letters[index].character)) continue;
      line.width = pen;
      line.size = std::max(line.size, _letters[index].size);
    }
    if (line.size == 0) line.size = _letters[begin].size;
    return line;
  }

  std::span<const Letter> _letters;
  std::vector<float> _advances;
  float _lineSpacing;
};

Vec2 ExtentOf(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width, lines.back().middle + lines.back().size / 2};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Color color, Rect area) {
  std::vector<Letter> source = ReadLetters(text, style, color);
  source.push_back({U'\n', text.size(), color, style.size});
  const Paragraph paragraph(source, style.lineSpacing);

  std::vector<Line> lines;
  for (;; scale *= ShrinkStep) {
    const Vec2 room = area.Size() / scale;
    lines = paragraph.BrokenAt(style.wrap ? room.x : std::numeric_limits<float>::max());
    const Vec2 extent = ExtentOf(lines);
    if (!style.fit || (extent.x <= room.x && extent.y <= room.y) || scale < SmallestScale) break;
  }

  const Vec2 share = style.align.share;
  const Vec2 anchor = area.Min() + area.Size() * share;
  const float top = ExtentOf(lines).y * (1 - share.y);
  for (const Line& line : lines) {
    Vec2 pen(-line.width * share.x, top - line.middle - line.size * BaselineBelowMiddle);
    for (std::size_t index = line.begin; index < line.end; ++index) {
      source[index].size *= scale;
      letters.push_back({source[index], anchor + pen * scale});
      pen.x += paragraph.Advance(index);
    }
  }
}

}  // namespace engine
