// A picture that can be drawn: an atlas page, a decoded PNG or what a camera rendered.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/coverage.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Mipmap levels: at level n a picture is halved n times.
struct LevelRange {
  int Finest = 0;
  int Coarsest = 0;
};

class Texture;

// A page, and the levels that the driver's copy of it held.
struct HeldPage {
  std::weak_ptr<Texture> Page;
  LevelRange Levels;
};

// As far as the atlases' padding keeps neighbours apart.
inline constexpr int CoarsestLevel = 3;

// Making a texture needs no display: its pixels go to the graphics driver when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Kind { Picture, File, Target, Field, Sheet };

  // A page's miniature on a sheet.
  struct Inset {
    TexturePtr Page;
    PixelSize Corner;
  };

  // Where a field was written.
  struct FieldWrite {
    PixelSize Corner;
    PixelSize Size;
  };

  // Null when the bytes are not a picture. The picture keeps its bytes rather than its pixels,
  // which it decodes from them again whenever it needs them: once drawn, the driver's copy is the
  // only one.
  static TexturePtr FromPng(std::span<const std::uint8_t> bytes);
  static TexturePtr FromPng(std::string_view bytes);
  static TexturePtr FromBitmap(Bitmap bitmap);
  // The file is read at the first draw, and again if other pages have pushed it out since.
  static TexturePtr FromAsset(std::string file, PixelSize size);
  // For `Camera::Render`.
  static TexturePtr RenderTarget(PixelSize size);
  // One byte a texel, for the font's distance fields.
  static TexturePtr Field(PixelSize size);
  static TexturePtr Sheet(PixelSize size);

  Texture(Kind kind, PixelSize size);

  Kind Source() const { return _kind; }
  PixelSize Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  bool HasPixels() const { return _kind == Kind::Picture || _kind == Kind::File; }
  // Null without pixels, or for a target that has no survey of what was last drawn into it.
  const engine::Coverage* Coverage();
  // The same, but null too for a file that has not been read yet: it is surveyed as it is first
  // read for the driver, where a look of its own would read the whole file once more.
  const engine::Coverage* SurveyedCoverage();
  // A copy, with straight alpha.
  Bitmap TakePixels();
  // Whether its decoded pixels are held, beside any copy that the driver has.
  bool HoldsPixels() const { return _pixels.has_value(); }
  // What the driver is given: the levels from `finest` to `coarsest`, premultiplied, a row at a
  // time. A file is read afresh, and nothing of it is kept, since the driver holds a copy; nor is
  // anything of a picture decoded from a PNG. Of a file that cannot be read, every level is
  // written again, clear.
  void ReadLevels(int finest, int coarsest, const LevelRows::Sink& sink);
  // One level of those, whole.
  Bitmap TakeLevel(int level);

  void WriteField(PixelSize corner, int width, std::span<const std::uint8_t> values);
  std::span<const std::uint8_t> FieldValues() const;
  // The rows from the top that writes have reached, with the one below them that the edge of what
  // was written last is read with. The driver's copy is written no further, so that neither holds
  // the rest of a field that is filled from the top.
  int FieldRows() const { return _fieldRows; }
  // One for each revision, so that a copy can take just what changed since its own.
  std::span<const FieldWrite> FieldWrites() const { return _fieldWrites; }
  void AddInset(Inset inset);
  std::span<const Inset> Insets() const { return _insets; }
  // Of a sheet made to take a smaller one's place, holding its insets first at the same corners:
  // the driver's copy of that one, if it has been made, gives those insets' texels, and their
  // pages are not read again. If that one's own copy has not been made, it takes its place.
  void GrowFrom(TexturePtr smaller);
  // The smaller sheet, once, as the driver's copy of this one is made.
  TexturePtr TakeSmaller() { return std::move(_smaller); }
  // How many writes or insets there have been, or, for a target, draws into it.
  int Revision() const { return _revision; }
  void NoteRedrawn();
  // Of a target, after a draw into it: a survey of what it now holds, with straight alpha, which
  // tells the frame planner what its solid parts hide wherever it is drawn.
  void Survey(const Bitmap& drawn);
  // Of a file, asks that the driver's copy go before another page is loaded, or at the end of the
  // frame, unless it is drawn before then: for a page that the screens to come will not draw.
  // Drawn later, it is read again.
  void LetGo() { ++_letGoes; }
  // Of a file, decodes it on a thread of its own, for a page that the first picture draws, so
  // that it is ready when the window is, or for one let go that a screen about to show again
  // draws: the next read takes it, at any levels. Its pixels are held until then.
  void ReadAhead();
  // Whether what `ReadAhead` decodes is ready to be taken.
  bool IsReadAhead() const;
  // Whether a read ahead is under way or waits to be taken: any read of the page takes it, be it
  // for its copy or for its miniature.
  bool IsReadingAhead() const { return _readAhead.valid(); }
  // Lets go what `ReadAhead` decoded, for a screen that went before it showed again; false while
  // the decoding is still under way, which waited for would stall the frame.
  bool DropReadAhead();
  // Of a file whose copy the driver has freed: its survey goes too, and is made again as it is
  // next read. Until then the frame planner knows nothing of what it hides.
  void ForgetSurvey();
  int LetGoes() const { return _letGoes; }
  // Unique among all the textures that the program makes, from 1.
  std::uint64_t Serial() const { return _serial; }

 private:
  const Bitmap& Pixels();
  // Surveys the file on the way if it has not been yet. False, after a fault, when it cannot be
  // read.
  bool ReadFile(LevelRows* levels);
  // What `ReadAhead` decoded, premultiplied, once it is done; none if it failed or never began.
  std::optional<Bitmap> TakeReadAhead();

  Kind _kind;
  std::uint64_t _serial;
  PixelSize _size;
  std::string _file;
  std::optional<Bitmap> _pixels;
  // Of a picture decoded from a file's bytes.
  std::string _png;
  // The decoded pixels, and the survey if there was none yet.
  std::future<std::optional<std::pair<Bitmap, std::optional<engine::Coverage>>>> _readAhead;
  std::optional<engine::Coverage> _coverage;
  // Zeroed by the system page by page as rows are first written.
  std::unique_ptr<std::uint8_t[], decltype(&std::free)> _field{nullptr, &std::free};
  int _fieldRows = 0;
  std::vector<FieldWrite> _fieldWrites;
  std::vector<Inset> _insets;
  TexturePtr _smaller;
  int _revision = 0;
  int _letGoes = 0;
};

}  // namespace engine
