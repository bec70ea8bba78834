/*
 * Checks text in two stages: markup is read into letters that each carry their own style, and the
 * layout then gives every letter a pen position in an area. The layout tests compare whole lines,
 * put together again from the pen heights, or the pen of the first letter. The last test asks
 * which characters the font has no glyph for.
 */
#include "engine/ui/text.h"

#include "engine/assets/data.h"
#include "engine/ui/text/text_layout.h"
#include "support/screen.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::u32string CharactersOf(const std::vector<Letter>& letters) {
  std::u32string characters;
  for (const Letter& letter : letters) characters += letter.character;
  return characters;
}

/// What is drawn on each line, without blanks.
std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  // Letters of one line share a pen height. The map sorts upwards and y grows upwards, so the
  // negated height puts the top line first. A line of blanks alone does not appear.
  std::map<float, std::u32string> byDepth;
  for (const auto& [letter, pen] : layout.letters) {
    if (letter.character > U' ') byDepth[-pen.y] += letter.character;
  }
  std::vector<std::u32string> lines;
  for (const auto& [depth, line] : byDepth) lines.push_back(line);
  return lines;
}

TEST(Markup, NestsAndFadesWithTheText) {
  const Color base{1, 1, 1, 0.5f};
  const auto letters = ReadLetters("a<color=red>速<b><size=9><color=#00ff00>c</color>d</size></b></color>e", {}, base);
  ASSERT_EQ(CharactersOf(letters), U"a速cde");
  // The tag sets the colour and the text's own alpha of 0.5 stays.
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(letters[2].color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(letters[3].color, letters[1].color);
  EXPECT_TRUE(letters[3].bold && letters[3].size == 9);
  EXPECT_TRUE(letters[4].color == base && !letters[4].bold && letters[4].size == TextStyle().size);
}

TEST(Markup, ShowsWhatIsNoTagAndSurvivesWhatIsNoUtf8) {
  for (const std::string text : {"1 < 2 > 0", "<", "<>", "</color>", "<color=#12>", "<color>", "<size=-1>", "<i>"}) {
    // These texts are plain ASCII, so widening them byte by byte gives the right characters.
    EXPECT_EQ(CharactersOf(ReadLetters(text, {}, {})), std::u32string(text.begin(), text.end())) << text;
  }
  EXPECT_EQ(CharactersOf(ReadLetters("<b>", {.markup = false}, {})), U"<b>");
  // A stray byte becomes one replacement character, and so does a three-byte character cut off
  // after two.
  EXPECT_EQ(CharactersOf(ReadLetters("\x80z\xE9\x80", {}, {})), U"\uFFFDz\uFFFD");
}

TEST(TextLayout, WrapsBetweenWordsAndCharactersButNotBeforePunctuation) {
  TestRun run;
  const auto lines = [](std::string_view text, bool wrap = true) {
    // At size 10 a Chinese character is 10 wide, so a width of 41 holds four.
    return LinesOf(TextLayout(text, {.size = 10, .wrap = wrap}, {}, {0, 0, 41, 100}));
  };
  EXPECT_THAT(lines("one two three"), ElementsAre(U"onetwo", U"three"));
  EXPECT_THAT(lines("蚂蚁搬运收益"), ElementsAre(U"蚂蚁搬运", U"收益"));
  // The comma would be the fifth on its line. As it may not begin the next one, the character
  // before it moves down too.
  EXPECT_THAT(lines("蚂蚁搬运，收益"), ElementsAre(U"蚂蚁搬", U"运，收益"));
  // A word longer than a line is broken where the line is full.
  EXPECT_THAT(lines("1234567890"), ElementsAre(U"1234567", U"890"));
  EXPECT_THAT(lines("蚂蚁搬运收益\nx", false), ElementsAre(U"蚂蚁搬运收益", U"x"));
}

TEST(TextLayout, AlignsAndShrinksToFit) {
  TestRun run;
  const Rect area{0, 0, 100, 100};
  const auto start = [&](TextStyle style) { return TextLayout("蚂蚁", style, {}, area).letters.front().pen; };
  // The two characters are 40 wide, so x is 0, 60 or, in the middle, 30. The pen sits 3 above the
  // bottom of the line, hence 3, 80 + 3 and 40 + 3.
  EXPECT_EQ(start({.size = 20, .align = {{0, 0}}}), Vec2(0, 3));
  EXPECT_EQ(start({.size = 20, .align = {{1, 1}}}), Vec2(60, 83));
  EXPECT_EQ(start({.size = 20, .fit = true}), Vec2(30, 43));
  // At size 90 the text would be 180 wide. A centred start between 0 and 4 means that it shrank to
  // fit 100, but kept more than 92.
  EXPECT_THAT(start({.size = 90, .fit = true}).x, testing::AllOf(testing::Ge(0), testing::Lt(4)));
}

TEST(Text, NamesTheGlyphsThatTheFontLacks) {
  TestRun run;
  // A missing glyph is named once however often it occurs, and the line break is not reported.
  EXPECT_EQ(Text::MissingGlyphs("等级 1\n🐜x🐜"), "🐜");
  EXPECT_THAT([&] { LoadInterface(run, R"([{"name": "Label", "components": {"Text": {"text": "a🐜"}}}])"); },
              testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Label.*no glyph for 🐜")));
}

}  // namespace
