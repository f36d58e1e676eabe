/*
 * Parses a skeleton's text into SkeletonData, one statement to a line, chosen by the line's first
 * word. Bones, slots and the attachments that timelines show are looked up as soon as a line names
 * them, so they must be declared further up. Skin, animation and part lines set state that the
 * lines after them build on. A bad line throws, is reported with its number, and reading goes on
 * with the next line. Included text runs through the same reader, so it sees and changes the same
 * names and state.
 */
#include "engine/animation/skeleton_reader.h"

#include <algorithm>
#include <utility>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

using Property = Timeline::Property;

// Stands for no sprite, no parent bone or no shown attachment, depending on where it is read.
constexpr std::string_view Nothing = "-";

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw SkeletonError(fmt::format(format, std::forward<Args>(args)...));
}

Sprite ReadSprite(SkeletonWords& words) {
  return words.Accept(Nothing) ? Sprite() : Sprite::Named(words.Word());
}

// Show does not get here, because ReadValue handles it first. Move and Scale take an x and a y.
int NumbersIn(Property property) {
  if (property == Property::Rotate) return 1;
  return property == Property::Tint ? 4 : 2;
}

float ReadPeriod(SkeletonWords& words) {
  const float period = words.Number();
  if (period <= 0) Fail("a period must be positive");
  return period;
}

}  // namespace

void SkeletonReader::Read(std::string_view source, std::string_view text) {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Takes the newline along with the line. The last line may have none: for "ab" the 3 is cut
    // down to 2, as removing more than the view holds is undefined.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    try {
      SkeletonWords words(line);
      if (!words.AtEnd()) ReadLine(words);
      // Also catches an unknown first word. ReadLine takes nothing in that case, so the word is
      // still there to be reported as unexpected.
      words.ExpectEnd();
    } catch (const SkeletonError& error) {
      ReportFault("Skeleton {}, line {}: {}", source, number, error.what());
    }
  }
}

// Accept compares whole words, so "attachment" does not swallow "attachments" and the order of
// these tests is free.
void SkeletonReader::ReadLine(SkeletonWords& words) {
  if (words.Accept("include")) return ReadInclude(words);
  if (words.Accept("bone")) return ReadBone(words);
  if (words.Accept("slot")) return ReadSlot(words);
  if (words.Accept("attachment")) return ReadAttachment(words);
  if (words.Accept("attachments")) return ReadAttachments(words);
  if (words.Accept("skin")) return ReadSkin(words);
  if (words.Accept("animation")) return ReadAnimation(words);
  if (words.Accept("part")) return ReadPart(words);
  if (words.Accept("use")) return ReadUse(words);
  if (words.Accept("move")) return ReadTimelines(Property::Move, words);
  if (words.Accept("rotate")) return ReadTimelines(Property::Rotate, words);
  if (words.Accept("scale")) return ReadTimelines(Property::Scale, words);
  if (words.Accept("tint")) return ReadTimelines(Property::Tint, words);
  if (words.Accept("show")) return ReadTimelines(Property::Show, words);
}

void SkeletonReader::ReadInclude(SkeletonWords& words) {
  const std::string_view name = words.Word();
  // The name is recorded before the file is read, so files that include each other end in a fault
  // instead of endless recursion.
  if (!_included.emplace(name).second) Fail("\"{}\" is included twice", name);
  const std::string path = fmt::format("skeletons/{}.skeleton", name);
  const std::optional<std::string> text = Assets::Read(path);
  if (!text) Fail("there is no file \"{}\"", path);
  // The nested call catches the faults of its own lines and reports them under the included name,
  // so they do not stop the including text.
  Read(name, *text);
}

void SkeletonReader::ReadBone(SkeletonWords& words) {
  BoneData bone;
  bone.Name = words.Word();
  if (_data.FindBone(bone.Name)) Fail("there is a bone \"{}\" already", bone.Name);
  // The parent is looked up before this bone is added, so a parent's index is always lower than
  // its child's.
  if (!words.Accept(Nothing)) bone.Parent = BoneNamed(words.Word());
  BonePose setup;
  // Each part may be left out, but the order is fixed. In "scale 2 2 at 0 5" the "at" is left over
  // and reported, though the bone has been added by then.
  if (words.Accept("at")) setup.Position = words.Pair();
  if (words.Accept("rotate")) setup.Rotation = words.Number();
  if (words.Accept("scale")) setup.Scale = words.Pair();
  // Both lists grow together, so one index finds a bone's data and its setup pose.
  _data.Bones.push_back(std::move(bone));
  _data.Setup.Bones.push_back(setup);
}

void SkeletonReader::ReadSlot(SkeletonWords& words) {
  SlotData slot;
  slot.Name = words.Word();
  if (_data.FindSlot(slot.Name)) Fail("there is a slot \"{}\" already", slot.Name);
  slot.Bone = BoneNamed(words.Word());
  if (words.Accept("shows")) {
    // The sprite becomes an attachment with the slot's own name, which timelines can show by that
    // name.
    slot.InitialAttachment = slot.Name;
    Attach(slot, slot.Name, ReadSprite(words));
  } else if (words.Accept("starts")) {
    // Not looked up here, because the slot's attachments can only be declared on later lines.
    slot.InitialAttachment = words.Word();
  }
  // Moving a map keeps its elements in place, so growing the list leaves pointers to them good.
  static_assert(std::is_nothrow_move_constructible_v<SlotData>);
  _data.Slots.push_back(std::move(slot));
  _data.Setup.Slots.emplace_back();
}

void SkeletonReader::ReadAttachment(SkeletonWords& words) {
  SlotData& slot = _data.Slots[SlotNamed(words.Word())];
  const std::string_view name = words.Word();
  Attach(slot, name, ReadSprite(words));
}

void SkeletonReader::ReadAttachments(SkeletonWords& words) {
  SlotData& slot = _data.Slots[SlotNamed(words.Word())];
  const std::string folder(words.Word());
  // The optional last word narrows the search but stays in the attachment's name. With "heads/"
  // and "eye" the prefix is "heads/eye", and the sprite "heads/eye_open" is attached as
  // "eye_open".
  const std::string prefix = folder + std::string(words.AtEnd() ? "" : words.Word());
  const std::vector<std::string> sprites = Sprite::NamesStartingWith(prefix);
  if (sprites.empty()) Fail("no sprite's name starts with \"{}\"", prefix);
  for (const std::string& sprite : sprites) {
    Attach(slot, sprite.substr(folder.size()), Sprite::Named(sprite));
  }
}

void SkeletonReader::ReadSkin(SkeletonWords& words) {
  // Later skin lines replace this name but none clears it, so pictures that belong to no skin must
  // come before the first skin line.
  _skin = words.Word();
  _data.Skins.insert(_skin);
}

void SkeletonReader::ReadAnimation(SkeletonWords& words) {
  Animation animation;
  animation.Name = words.Word();
  animation.Duration = words.Number();
  if (animation.Duration < 0) Fail("a duration cannot be negative");
  // Accept stands first so that "cut" is taken even when the duration is 0. Otherwise it would be
  // left over and reported.
  animation.IsCut = words.Accept("cut") || animation.Duration == 0;
  Begin(_data.Animations, std::move(animation));
}

// A part is an animation without a duration, kept in the reader and not in the skeleton's data. It
// serves only to be copied by "use" lines.
void SkeletonReader::ReadPart(SkeletonWords& words) {
  Animation part;
  part.Name = words.Word();
  Begin(_parts, std::move(part));
}

void SkeletonReader::ReadUse(SkeletonWords& words) {
  const std::string_view name = words.Word();
  const auto part = _parts.find(name);
  // A part hides an animation of the same name.
  const Animation* used = part != _parts.end() ? &part->second : _data.FindAnimation(name);
  // An animation cannot use itself, because Add would change the list of timelines that the loop
  // below walks through.
  if (!used || used == _animation) Fail("no earlier part or animation is named \"{}\"", name);
  for (const Timeline& timeline : used->Timelines) Add(timeline);
}

void SkeletonReader::ReadTimelines(Property property, SkeletonWords& words) {
  const bool isOfSlots = property == Property::Tint || property == Property::Show;
  std::vector<int> targets;
  // In "move arm leg 0 0 0 1 5 0" the targets are arm and leg, and the keys are (0, 0) at time 0
  // and (5, 0) at time 1. If the line ends among the targets, Word throws, which ends the loop.
  do {
    targets.push_back(isOfSlots ? SlotNamed(words.Word()) : BoneNamed(words.Word()));
  } while (!words.AtNumber() && words.Peek() != "=" && words.Peek() != "from");

  // The keys are read once for each target, since every slot has attachments of its own.
  const SkeletonWords keys = words;
  for (const int target : targets) {
    Timeline timeline;
    timeline.Changes = property;
    timeline.Target = target;
    words = keys;
    ReadKeys(timeline, words);
    // Timelines are added one by one, so if a later slot lacks an attachment, the targets before
    // it keep theirs.
    Add(timeline);
  }
}

void SkeletonReader::ReadKeys(Timeline& timeline, SkeletonWords& words) const {
  std::vector<Timeline::Key>& keys = timeline.Keys;
  if (words.Accept("=")) {
    keys = {ReadValue(timeline, words)};
    return;
  }
  if (words.Accept("from")) {
    const Timeline::Key from = ReadValue(timeline, words);
    words.Expect("to");
    // There and back again: for a rotation, "from 0 to 10 every 2" gives the values 0, 10 and 0,
    // with 10 at time 1 and the last 0 at time 2. The end equals the start, so the repeat has no
    // jump.
    keys = {from, ReadValue(timeline, words), from};
    words.Expect("every");
    timeline.Period = ReadPeriod(words);
    keys[1].Time = timeline.Period / 2;
    keys[2].Time = timeline.Period;
  } else {
    while (words.AtNumber()) {
      const float time = words.Number();
      // Times must rise strictly, so a second key at the same time is refused as well.
      if (!keys.empty() && time <= keys.back().Time) Fail("the key at {} is out of order", time);
      keys.push_back(ReadValue(timeline, words));
      keys.back().Time = time;
    }
    if (words.Accept("every")) timeline.Period = ReadPeriod(words);
  }
  // Without a period "lag" is not taken, and the line is reported for the leftover word.
  if (timeline.Period > 0 && words.Accept("lag")) timeline.Lag = words.Number();
}

Timeline::Key SkeletonReader::ReadValue(const Timeline& timeline, SkeletonWords& words) const {
  Timeline::Key key;
  if (timeline.Changes == Property::Show) {
    if (words.Accept(Nothing)) return key;
    const SlotData& slot = _data.Slots[timeline.Target];
    const std::string_view name = words.Word();
    key.Shown = slot.Find(name);
    if (!key.Shown) Fail("slot \"{}\" has no attachment \"{}\"", slot.Name, name);
    return key;
  }
  for (int i = 0; i < NumbersIn(timeline.Changes); ++i) key.Value[i] = words.Number();
  // The word is only peeked at, since it may instead be the next key's time, "to", "every" or the
  // end of the line.
  if (const std::optional<Ease> ease = ParseEnum<Ease>(words.Peek())) {
    key.Approach = *ease;
    words.Word();
  }
  return key;
}

int SkeletonReader::BoneNamed(std::string_view name) const {
  const std::optional<int> bone = _data.FindBone(name);
  if (!bone) Fail("there is no bone \"{}\"", name);
  return *bone;
}

int SkeletonReader::SlotNamed(std::string_view name) const {
  const std::optional<int> slot = _data.FindSlot(name);
  if (!slot) Fail("there is no slot \"{}\"", name);
  return *slot;
}

// Reuses the entry if the name exists, so one attachment gathers its plain picture and one for
// each skin. Repeating a name within the same skin replaces the picture.
void SkeletonReader::Attach(SlotData& slot, std::string_view name, Sprite picture) {
  Attachment& attachment = slot.Attachments[std::string(name)];
  attachment.Name = name;
  (_skin.empty() ? attachment.Picture : attachment.PictureBySkin[_skin]) = std::move(picture);
}

void SkeletonReader::Begin(std::map<std::string, Animation, std::less<>>& list,
                           Animation animation) {
  const std::string name = animation.Name;
  const auto [entry, isNew] = list.emplace(name, std::move(animation));
  // Map entries stay in place while the map grows, so the pointer lasts. After a duplicate it is
  // null, so that the timelines below are refused and do not land in the animation before.
  _animation = isNew ? &entry->second : nullptr;
  if (!isNew) Fail("\"{}\" is defined twice", name);
}

void SkeletonReader::Add(const Timeline& timeline) {
  if (!_animation) Fail("this line belongs under an animation or a part");
  // Keeps one timeline for each property and target, the latest. After a "use", the line "rotate
  // arm = 10" thus replaces the copied rotation of arm and leaves the other timelines alone.
  std::erase_if(_animation->Timelines, [&](const Timeline& earlier) {
    return earlier.Changes == timeline.Changes && earlier.Target == timeline.Target;
  });
  _animation->Timelines.push_back(timeline);
}

}  // namespace engine
