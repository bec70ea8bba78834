/*
 * Rescales, copies, encodes and tints textures and sprites, and checks sizes, pixels and what
 * comes back when the input can't be used.
 */
#include "framework/images/image_extensions.h"

#include "support/test_run.h"

namespace Tovrin::Tools::Extensions::ImageExtensions {
namespace {

using namespace engine;
using enum RESCALE_MODE;

TexturePointer Blank(int width, int height) { return std::make_shared<Texture>(Picture(width, height)); }

TEST(ImageExtensions, RescalesToFitOrToCover) {
  const auto sizeAfter = [](TexturePointer texture, RESCALE_MODE mode) {
    Rescale(texture, 100, 100, mode);
    return std::pair(texture->Width(), texture->Height());
  };
  // FIT takes the smaller of the two factors, here 100/200, and COVER the larger, here 100/100.
  // For 49 by 103, covering needs 100/49, which makes the height 210.
  EXPECT_EQ(sizeAfter(Blank(200, 100), FIT), std::pair(100, 50));
  EXPECT_EQ(sizeAfter(Blank(200, 100), COVER), std::pair(200, 100));
  EXPECT_EQ(sizeAfter(Blank(49, 103), COVER), std::pair(100, 210));

  EXPECT_EQ(Rescale(std::make_shared<Sprite>(Blank(49, 103)), 10, 10, COVER)->Area(), (Rect{0, 0, 10, 10}));
  // Fitting leaves a picture about 5 wide, so an area of 10 by 10 would reach outside it.
  EXPECT_THROW(Rescale(std::make_shared<Sprite>(Blank(49, 103)), 10, 10, FIT), std::out_of_range);
}

TEST(ImageExtensions, CopiesEncodesAndTintsASpritesOwnPixels) {
  TestRun run;
  Picture picture(3, 2);
  picture.At(2, 1) = {200, 100, 50, 128};
  const auto texture = std::make_shared<Texture>(picture);
  const auto corner = std::make_shared<Sprite>(texture, Rect{2, 1, 1, 1});

  EXPECT_EQ(GetSpecificTexture(std::make_shared<Sprite>(texture)), texture);
  EXPECT_EQ(LoadTexture(GetBytes(*GetSpecificTexture(corner)))->Pixels(), Picture(1, 1, {200, 100, 50, 128}));
  EXPECT_EQ(DecompressFullTexture2D(corner)->Pixels(), picture);
  // Each colour is multiplied, as in 100 · 0.5 = 50, but alpha stays at 128 although the tint has
  // 0.
  EXPECT_EQ(Colorize(texture, {1, 0.5f, 0, 0})->Pixels().At(2, 1), (Pixel{200, 50, 0, 128}));
  EXPECT_EQ(texture->Pixels(), picture);

  EXPECT_EQ(LoadTexture(std::vector<std::uint8_t>{1, 2, 3}), nullptr);
  EXPECT_THROW(GetBytes(Texture()), std::runtime_error);
  // The texture shrinks under the sprite, whose pixel at (2, 1) no longer exists. That gives null,
  // and the whole test logs just one error.
  texture->SetPixels(Picture(2, 1));
  EXPECT_EQ(GetSpecificTexture(corner), nullptr);
  EXPECT_EQ(run.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Tovrin::Tools::Extensions::ImageExtensions
