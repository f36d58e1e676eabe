// Quarter-size copies of atlas pages, gathered on shared sheets. The racers and what they wear are
// drawn large in the menus but small in a race, where they thus take one draw call and a sixteenth
// of the memory.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace engine {

class Miniatures {
 public:
  // The mipmap level of a page that its miniature is.
  static constexpr int Level = 2;

  struct Place {
    TexturePtr Sheet;
    // The page's share of the sheet.
    Rect Uv;
  };

  const Place* Find(const Texture& page) const;
  // Call as a drawn frame begins, before any of its lists is planned.
  void BeginFrame();
  // Call before the pages of a list are added.
  void BeginSurvey() { ++_survey; }
  // Marks a page that has one as wanted; does nothing for one whose kind or size does not allow
  // one. A full sheet whose pages are not all wanted any more is started afresh, so that what a
  // scene draws small shares one sheet and one draw call.
  void Add(const TexturePtr& page);
  // Marks a page as wanted if it has a miniature, and makes none for it otherwise.
  void Keep(const Texture& page);
  // For a picture that a popup's snapshot hides: the miniatures that no survey adds after this are
  // not wanted any more, and a sheet that a new one would make larger is started afresh with only
  // those that are, rather than grown around the rest. Till then they keep their room, which costs
  // nothing more, and the picture may show again as the popup closes.
  void LetGo() { _letGoBefore = _survey + 1; }
  // For a screen that shows for the first time over all that came before: as `LetGo`, and once a
  // drawn frame has surveyed what it draws small, a sheet that holds others starts afresh with
  // those alone as the next frame begins, since their room would hold the driver's copy of it
  // through the screen.
  void LetScreenGo() {
    LetGo();
    _isScreenLetGo = true;
  }

 private:
  struct Entry {
    Place Where;
    std::uint64_t LastSurvey = 0;
  };

  static PixelSize CellOf(const Texture& page);
  bool IsLetGo(const Entry& entry) const { return entry.LastSurvey < _letGoBefore; }
  // Whether the sheet holds a miniature that is not drawn any more or has been let go.
  bool IsStale(const Entry& entry) const;
  bool HasStale() const;
  bool Holds(PixelSize extent) const;
  void PlaceAt(const TexturePtr& page, PixelSize corner, PixelSize cell, std::uint64_t lastSurvey);
  void StartAfresh();
  // To hold what reaches that far.
  void Grow(PixelSize extent);

  std::map<const Texture*, Entry> _places;
  std::uint64_t _survey = 0;
  // A miniature last added by an earlier survey than this has been let go.
  std::uint64_t _letGoBefore = 0;
  // From `LetScreenGo` until a frame begins after one that surveyed the screen.
  bool _isScreenLetGo = false;
  TexturePtr _sheet;
  ShelfPacker _packer;
};

}  // namespace engine
