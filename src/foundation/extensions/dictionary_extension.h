// Fills a table of sprites, one for each value of an enumeration.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/prelude.h"

namespace zubo::DictionaryExtension {

// Adds the sprites "FOLDER/NAME" in ascending order of key. Throws at the first that is missing, or
// whose key is present already.
template <ScopedEnum Key>
void ReadToDictionaryFromFolder(SerializableDictionary<Key, Sprite>& dictionary,
                                std::string_view folder, const std::vector<Key>& ignoreList = {}) {
  for (const Key key : ValuesOf<Key>()) {
    if (std::ranges::count(ignoreList, key) > 0) continue;
    const std::string name = fmt::format("{}/{}", folder, key);
    if (!Sprite::Exists(name)) {
      throw std::runtime_error(fmt::format(
          R"(The pair of key named "{}" could not be found in folder "{}")", key, folder));
    }
    dictionary.Add(key, Sprite::Named(name));
  }
}

}  // namespace zubo::DictionaryExtension
