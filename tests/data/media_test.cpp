/*
 * Checks where Media takes sprites, pictures, asset bundles and JSON files from, and what it
 * leaves on disk. The tests script answers on the loopback server, wait for the returned promise,
 * then compare the result, the paths the server saw and the files in the run's data folder. Order
 * matters within a test: what one step has stored is what a later step, even after a restart, must
 * find without another request.
 */
#include "data/media/media.h"

#include <filesystem>

#include "data/back_office.h"
#include "engine/audio/audio_clip.h"
#include "framework/assets/asset_bundle_extensions.h"

namespace Tovrin::Services::DevTools {
namespace {

using namespace engine;
using namespace Tools::Extensions::AssetBundleExtensions;
namespace fs = std::filesystem;

class MediaTest : public BackOffice {
protected:
  std::string Png() const {
    const auto bytes = picture.EncodePng();
    return {bytes.begin(), bytes.end()};
  }
  // The size must match the picture's bytes, as PNG data holds line breaks itself and so cannot be
  // split by line.
  std::string BundleOf(const std::string& file) const {
    return "pellmoor bundle 1\n" + std::to_string(Png().size()) + " " + file + "\n" + Png() + "end\n";
  }
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(run.dataFolder.Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(run.dataFolder.Path()));
    }
    return files;
  }

  const Picture picture{3, 2, {10, 20, 30, 255}};
};

TEST_F(MediaTest, SpritesComeFromTheStaticDataOrNotAtAll) {
  const std::string direct = "https://pellmoor-media.storage.invalid/icons/ant.png?v=2";
  const std::string regional = "https://region.storage.invalid/pellmoor-media/icons/ant.png?v=2";
  // The two addresses name one object, with the store's name as part of the host or as first
  // folder. Caching under one form must serve the other.
  Media::CacheImage(direct, std::make_shared<Sprite>(std::make_shared<Texture>(picture)));
  EXPECT_TRUE(Media::LoadLocalSprite("pellmoor-media.storage.invalid/icons/ant")->SuffixEquals("v=2"));
  const auto sprite = Media::GetSprite(regional).Result();
  EXPECT_EQ(sprite->GetTexture()->Pixels(), picture);
  EXPECT_EQ(sprite->Pivot(), Vec2(0.5f));

  // With these flags the cached sprite is not used, though it is still there. The message names
  // the other form of the address than the one asked for.
  EXPECT_EQ(AwaitError(run, Media::GetSprite(direct, false, true)),
            "Not allowed to download distant image: " + regional);
  Media::RemoveImage(direct);
  EXPECT_EQ(AwaitError(run, Media::GetSprite(regional)), "Not allowed to download distant image: " + direct);
  EXPECT_THAT(AwaitError(run, Media::DownloadProfilePictureFacebook("7")), EndsWith(".invalid/7/picture?type=large"));
  EXPECT_EQ(AwaitError(run, Media::GetSprite("ant.png")), "Wrong url : ant.png");
  EXPECT_EQ(AwaitError(run, Media::GetSprite("")), "Missing url");
}

TEST_F(MediaTest, ThePoolDownloadsInTurnAndGoesOnAfterAFailure) {
  server.On("/garbage", {"no picture"});
  server.On("/ant", {Png()});
  const auto missing = Media::DownloadInPool(server.Address("/missing"));
  const auto garbage = Media::DownloadInPool(server.Address("/garbage"));
  // Waiting for the last download is enough to know that the two before it had their turn.
  const auto sprite = Await(run, Media::DownloadInPool(server.Address("/ant")));
  EXPECT_EQ(sprite->GetTexture()->Pixels(), picture);
  EXPECT_EQ(sprite->Pivot(), Vec2(0));
  EXPECT_EQ(AwaitCode(missing), ERROR_STATUS::UNKNOWN_ERROR);
  EXPECT_EQ(AwaitCode(garbage), ERROR_STATUS::UNKNOWN_ERROR);
  EXPECT_THAT(server.Paths(), ElementsAre("/missing", "/garbage", "/ant"));
}

TEST_F(MediaTest, ABundleIsDownloadedOnceForEachVersion) {
  const std::string url = server.Address("/pack.assetbundle?x=1");
  server.On("/pack.assetbundle", {BundleOf("ant.png")});
  Media::CacheAssetBundle("other", "v0", Await(run, Media::DownloadAssetBundle(url, "a")));
  // The MD5 of "a" begins 0c c1 75 b9.
  const std::string kept = "BundleCache/pack.versions/b975c10c.bundle";
  EXPECT_THAT(DataFiles(), UnorderedElementsAre("settings.json", kept));

  run.Restart();
  const auto bundle = Await(run, Media::DownloadAssetBundle(url, "a"));
  // Still one request: after the restart the bundle came from its file.
  EXPECT_EQ(server.Paths().size(), 1u);
  Media::CacheAssetBundle("pack", "a", bundle);
  EXPECT_THAT(Media::ASSET_BUNDLE_VERSIONS().Values(), ElementsAre("v0", "a"));

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<AudioClip> sound;
  AssetRequest request;
  ASSERT_TRUE(TryGetObjectAsync(*bundle, "ant", request));
  EXPECT_EQ(Await(run, *request), bundle->Load<Texture>("ant"));
  ASSERT_TRUE(TryGetObject(*bundle, "ant", sprite));
  EXPECT_EQ(sprite->GetTexture()->Pixels(), picture);
  // The result only says that the name exists; an asset of another type leaves the pointer null.
  EXPECT_TRUE(TryGetObject(*bundle, "ant", sound) && !sound);
  // Sprite and request still hold the ant from above, so a failed search must also clear them.
  EXPECT_FALSE(TryGetObject(*bundle, "bee", sprite) || sprite || TryGetObjectAsync(*bundle, "bee", request) || request);

  run.dataFolder.Write(kept, "damaged");
  Await(run, Media::DownloadAssetBundle(url, "a"));
  Await(run, Media::DownloadAssetBundle(url, "b"));
  // The first download, one to replace the damaged file, and one for version "b".
  EXPECT_EQ(server.Paths().size(), 3u);
  Media::RemoveAssetBundleVersionName("pack");
  // Removing the name also empties the bundle already handed out.
  EXPECT_FALSE(bundle->Contains("ant"));
  EXPECT_THAT(DataFiles(), ElementsAre("settings.json"));
}

TEST_F(MediaTest, NoNameLeadsOutOfTheDownloadCacheAndNothingBrokenGetsIn) {
  server.On("/../../x.b", {BundleOf("../../y.png")});
  EXPECT_TRUE(Await(run, Media::DownloadAssetBundle(server.Address("/..%2F..%2Fx.b"), "a"))->Contains("../../y"));
  // None of these names may delete a thing outside the cache; the list of files at the end shows
  // that settings.json survived.
  for (const char* name : {"..", "", ".", "../settings.json"}) Media::RemoveAssetBundleVersionName(name);
  Media::RemoveAssetBundleVersionName(run.dataFolder.Path());

  const std::string whole = BundleOf("ant.png");
  // In turn: no header, the closing "end" line cut off, a cut inside the picture, an entry named
  // run.frag, and a size of 2^64 - 1, which would wrap round if an offset were added to it.
  for (const std::string& bytes :
       {std::string("<html>"), whole.substr(0, whole.size() - 4), whole.substr(0, 40), BundleOf("run.frag"),
        std::string("pellmoor bundle 1\n18446744073709551615 a.png\nend\n")}) {
    server.On("/bad", {bytes});
    EXPECT_THAT(AwaitError(run, Media::DownloadAssetBundle(server.Address("/bad"), "a")),
                StartsWith("Not an asset bundle"));
  }
  EXPECT_THAT(DataFiles(), UnorderedElementsAre("settings.json", MatchesRegex("BundleCache/[^/]*/b975c10c.bundle")));
}

TEST_F(MediaTest, AJsonFileIsDownloadedIntoTheStaticData) {
  server.On("/a/table.json", {R"({"n": 1})"});
  server.On("/a/list.json", {"[1]"});
  EXPECT_EQ(Await(run, Media::GetJSONFile(server.Address("/a/table.json")))["n"].ToInt(), 1);
  // The result is there without waiting, so the query plays no part in finding the stored file.
  EXPECT_EQ(Media::GetJSONFile(server.Address("/a/table.json?again")).Result()["n"].ToInt(), 1);
  EXPECT_EQ(AwaitError(run, Media::GetJSONFile(server.Address("/a/list.json"))),
            "Fail decode text to JSONObject format.");
}

}  // namespace
}  // namespace Tovrin::Services::DevTools
