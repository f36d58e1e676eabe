/*
 * Checks which bytes are accepted as a bundle, how a mounted bundle serves its files, and what its
 * manifest tells of other bundles. The bundles are zip archives packed in memory, so no test needs
 * files on disk.
 */
#include "engine/storage/asset_bundle.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using AssetBundleTest = EngineTest;

TEST_F(AssetBundleTest, AMountedBundleServesItsFilesUntilItIsUnmounted) {
  // The length is given because the text starts with a zero byte.
  const std::string binary("\0\xff\n", 3);
  const auto bundle = AssetBundle::FromBytes(
      PackZip({{"extra/a.bin", binary}, {"extra/deep/empty", ""}, {"extras/other", "x"}}));
  ASSERT_TRUE(bundle);
  Assets::Mount(bundle);
  EXPECT_EQ(Assets::Read("extra/a.bin"), binary);
  // Listing goes by whole folder names, so extras/other is left out, while an empty file is
  // listed.
  EXPECT_THAT(Assets::List("extra"), ElementsAre("extra/a.bin", "extra/deep/empty"));
  Assets::Unmount(*bundle);
  EXPECT_EQ(Assets::Read("extra/a.bin"), std::nullopt);
}

TEST_F(AssetBundleTest, DamagedOrHostileBytesAreNoBundle) {
  const std::string intact = PackZip({{"a", "some content"}});
  std::string flipped = intact;
  flipped[34] ^= 1;
  // Empty bytes, something that is no archive, one changed bit, an archive cut in half and a path
  // that leads out of the bundle.
  for (const std::string& bytes : {std::string(), std::string("<html>"), flipped,
                                   intact.substr(0, intact.size() / 2), PackZip({{"../a", "x"}})}) {
    EXPECT_FALSE(AssetBundle::FromBytes(bytes));
  }

  // A few kilobytes that would unpack to far more than any bundle holds.
  const std::string bomb =
      PackZip({{"a", std::string(20 << 20, '\0')}, {"b", std::string(20 << 20, 'b')}});
  EXPECT_LT(bomb.size(), 200'000);
  EXPECT_FALSE(AssetBundle::FromBytes(bomb));
  // The same 20 MiB entry alone is accepted, so it is the 40 MiB total that is refused.
  EXPECT_TRUE(AssetBundle::FromBytes(PackZip({{"a", std::string(20 << 20, '\0')}})));
}

TEST_F(AssetBundleTest, AManifestGivesHashesVariantsAndAllDependencies) {
  BundleManifest written;
  written.Add("episodes/river", "h1", {"props.hd"});
  written.Add("props.hd", "h2", {"common"});
  // Closes a circle of dependencies: the search has to stop there and leave out the bundle it
  // began from.
  written.Add("common", "h3", {"episodes/river"});
  const auto bundle =
      AssetBundle::FromBytes(PackZip({{std::string(BundleManifest::FileName), written.Format()}}));

  const BundleManifest manifest = bundle->Manifest().value();
  EXPECT_EQ(manifest.HashOfBundle("props.hd"), "h2");
  EXPECT_THAT(manifest.BundlesWithVariant(), ElementsAre("props.hd"));
  EXPECT_THAT(manifest.AllDependencies("episodes/river"), ElementsAre("props.hd", "common"));
  EXPECT_FALSE(BundleManifest::Parse("a h1 unlisted\n"));
}

}  // namespace
}  // namespace engine
