/*
 * Reads the tab-separated sound list into a bank of groups, their clips and the songs. The lines
 * are taken in order, and a clip belongs to the group line before it. The bank is read once, on
 * first use, and then shared.
 */
#include "engine/audio/sound_bank.h"

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/storage/assets.h"
#include "engine/text/text_file.h"

namespace engine {
namespace {

// Both counts include the leading word that names the kind of line.
constexpr std::size_t GroupFieldCount = 6;
constexpr std::size_t OtherFieldCount = 3;

std::string PathOf(std::string_view file) { return fmt::format("sounds/{}", file); }

// group NAME BUS VOICES VOLUME LOOPS
SoundGroup ReadGroup(const std::vector<std::string_view>& fields) {
  // ReadBank has checked the field count before this indexes the fields. A number that cannot be
  // parsed becomes 1.
  return {.Name = std::string(fields[1]),
          .Bus = std::string(fields[2]),
          .Voices = ParseNumber<int>(fields[3]).value_or(1),
          .Volume = ParseNumber<float>(fields[4]).value_or(1),
          .Loops = fields[5] == "1"};
}

SoundBank ReadBank(std::string_view list) {
  SoundBank bank;
  SoundGroup* group = nullptr;
  for (const std::string_view line : text_file::Lines(list)) {
    const std::vector<std::string_view> fields = text_file::Fields(line, '\t');
    const std::string_view kind = fields[0];
    if (fields.size() != (kind == "group" ? GroupFieldCount : OtherFieldCount)) {
      ReportFault("Malformed line in the sound list: {}", line);
    } else if (kind == "group") {
      // A repeated name replaces the earlier group, clips included. The pointer stays valid as
      // groups are added, since map nodes do not move.
      group = &(bank.Groups[std::string(fields[1])] = ReadGroup(fields));
      bank.Buses.insert(group->Bus);
    } else if (kind == "clip" && group) {
      group->Clips.push_back({PathOf(fields[1]), ParseNumber<float>(fields[2]).value_or(0)});
    } else if (kind == "song") {
      // Unlike a group, a repeated song keeps its first file.
      bank.SongFiles.emplace(fields[1], PathOf(fields[2]));
    }
  }
  // Mixer::Add takes a count modulo the number of clips, which must not be zero.
  std::erase_if(bank.Groups, [](const auto& entry) { return entry.second.Clips.empty(); });
  return bank;
}

}  // namespace

const SoundBank& SoundBank::Shipped() {
  // Lives until the program ends, so voices can point to its groups and clips. An unreadable list
  // is taken as empty.
  static const SoundBank bank = ReadBank(Assets::Read(PathOf("sounds.list")).value_or(""));
  return bank;
}

}  // namespace engine
