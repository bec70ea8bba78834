/*
 * Round-trips small generated pictures through PNG, cuts and pastes them, and loads sprites from
 * PNG bytes written as assets. A helper gives the pixels differing values, so that one moved or
 * swapped would show in a comparison. The sprite tests need a run to write assets into before they
 * ask Resources for a name without its ending.
 */
#include "engine/graphics/picture.h"

#include "engine/assets/resources.h"
#include "engine/graphics/texture.h"
#include "support/test_run.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Picture Numbered(int width, int height) {
  Picture picture(width, height);
  std::uint8_t number = 0;
  // Braces evaluate from left to right, so the alpha uses the number already raised: the first
  // pixel has 1 and 9. The alpha wraps at 256, yet the red value alone keeps up to 256 pixels
  // distinct.
  for (Pixel& pixel : picture.Pixels()) pixel = {++number, 7, 200, static_cast<std::uint8_t>(number * 9)};
  return picture;
}

std::string PngText(const Picture& picture) {
  const auto bytes = picture.EncodePng();
  return {bytes.begin(), bytes.end()};
}

TEST(Picture, SurvivesPngAndRefusesOtherBytes) {
  const Picture picture = Numbered(5, 3);
  std::vector<std::uint8_t> png = picture.EncodePng();
  EXPECT_EQ(Picture::Decode(png), picture);

  png.resize(png.size() / 2);
  EXPECT_FALSE(Picture::Decode(png));
  EXPECT_FALSE(Picture::Decode(""));
  EXPECT_FALSE(Picture::Decode(Picture(4097, 4096).EncodePng())) << "too many pixels";
  EXPECT_TRUE(Picture().EncodePng().empty());
}

TEST(Picture, CropsAndPastesOnlyInside) {
  const Picture picture = Numbered(4, 4);
  Picture target(3, 3);
  // The crop takes columns 2 and 3 and rows 1 to 3. Its last pixel, (3, 3) of the picture, is (1,
  // 2) of the crop and lands on (2, 2).
  target.Paste(1, 0, picture.Crop(2, 1, 2, 3));
  EXPECT_EQ(target.At(2, 2), picture.At(3, 3));
  EXPECT_EQ(target.At(0, 0), Pixel{});

  EXPECT_THROW(picture.Crop(3, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(target.Paste(0, -1, Picture(1, 1)), std::out_of_range);
}

TEST(Sprite, TakesItsBordersFromTheDrawingAndStaysInsideItsTexture) {
  TestRun run;
  run.WriteAsset("panel.png", PngText(Numbered(8, 4)));
  run.WriteAsset("panel.svg", R"(<svg data-border="1 2 3 1.5"/>)");
  const auto sprite = Resources::Require<Sprite>("panel");
  EXPECT_THAT(sprite->GetBorder(), testing::FieldsAre(1, 2, 3, 1.5));

  // The texture is 8 by 4, so 2/8, 1/4, 4/8 and 2/4 give the fractions. The next rectangle is 8
  // high and leaves the texture.
  EXPECT_EQ(Sprite(sprite->GetTexture(), {2, 1, 4, 2}).UvArea(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
  EXPECT_THROW(Sprite(sprite->GetTexture(), {0, 0, 8, 8}), std::out_of_range);
}

TEST(Sprite, ABrokenPictureIsNamed) {
  TestRun run;
  run.WriteAsset("broken.png", "no picture");
  EXPECT_THAT([] { Resources::Require<Sprite>("broken"); }, ThrowsMessage<ContentError>(HasSubstr("broken.png")));

  // What is wrong beyond the file's head shows only when the pixels are needed.
  run.WriteAsset("cut.png", PngText(Numbered(8, 4)).substr(0, 50));
  const auto cut = Resources::Require<Sprite>("cut");
  EXPECT_EQ(cut->GetTexture()->Pixels(), Picture(8, 4));
  EXPECT_THAT(run.TakeErrors(), testing::ElementsAre(HasSubstr("cut.png")));
}

}  // namespace
