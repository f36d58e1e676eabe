// Reads arbitrary bytes as each kind of file or answer that reaches the game from outside: a
// bundle, its manifest, a picture, the preferences, a form, a text with markup and JSON. The first
// byte picks the reader.
// What is read is then used as the game uses it: written again, laid out or escaped.
#include <string>
#include <vector>

#include "engine/core/json_depth.h"
#include "engine/net/http_form.h"
#include "engine/render/bitmap.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/zip_archive.h"
#include "engine/text/markup.h"
#include "fuzz/picked_reader.h"

namespace {

using fuzz::Reader;

void ReadBundle(const std::string& bytes) {
  if (const auto bundle = engine::AssetBundle::FromBytes(bytes)) {
    (void)bundle->Read(engine::BundleManifest::FileName);
  }
}

void ReadManifest(const std::string& bytes) {
  const auto manifest = engine::BundleManifest::Parse(bytes);
  if (manifest) (void)engine::BundleManifest::Parse(manifest->Format());
}

void ReadPicture(const std::string& bytes) { (void)engine::Bitmap::FromPng(bytes); }

void ReadPreferences(const std::string& bytes) {
  const auto values = engine::ParsePreferences(bytes);
  if (values) (void)engine::ParsePreferences(engine::FormatPreferences(*values));
}

void ReadForm(const std::string& bytes) {
  const engine::HttpForm form = engine::HttpForm::Decode(bytes);
  (void)engine::HttpForm::Decode(form.Encode());
}

void ReadMarkup(const std::string& bytes) {
  (void)engine::ParseMarkup(bytes, {});
  (void)engine::ParseMarkup(engine::EscapeMarkup(bytes), {});
  (void)engine::StripMarkup(bytes);
}

void ReadJsonDepth(const std::string& bytes) { (void)engine::JsonDepth(bytes); }

constexpr Reader Readers[] = {ReadBundle, ReadManifest, ReadPicture,  ReadPreferences,
                              ReadForm,   ReadMarkup,   ReadJsonDepth};

// A few valid inputs of each kind, for the fuzzer to start from.
std::vector<fuzz::Seed> Seeds() {
  return {
      {0, engine::PackZip({{"manifest.txt", "hash 1\n"}, {"a/b.json", "{}"}})},
      {1, engine::BundleManifest{}.Format()},
      {3, engine::FormatPreferences({{"Volume", 0.5f}, {"Name", std::string("swinger")}})},
      {4, "a=1&b=two%20words&c="},
      {5, "<b>bold</b> and <color=#ff0000>red</color> &lt;"},
      {6, R"({"a": [1, {"b": "]"}]})"},
  };
}

}  // namespace

FUZZ_PICKED_READERS(Readers, Seeds)
