/*
 * Builds each JSON line by hand and appends it to the service's file. Nothing is held in memory:
 * `Record` opens and closes the file at each call, so `Lines` reads back whatever has been
 * written.
 */
#include "stand_ins/stand_in_recorder.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace zubo {
namespace {

std::filesystem::path FileOf(const std::string& service) {
  return engine::DataFolder::Path() / "stand_ins" / (service + ".jsonl");
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += fmt::format("\\u{:04x}", c);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

StandInRecorder::Field::Field(std::string_view name, double number)
    : Name(name), Text(fmt::format("{}", number)) {}

void StandInRecorder::Record(std::string_view call, const std::vector<Field>& fields) const {
  std::string line = "{\"call\":" + Quoted(call);
  for (const Field& field : fields) {
    // Numbers, truths and raw JSON go in unquoted, as in {"call":"Initialize","products":15}.
    line += "," + Quoted(field.Name) + ":" + (field.IsText ? Quoted(field.Text) : field.Text);
  }
  line += "}\n";
  const std::filesystem::path file = FileOf(_service);
  std::error_code error;
  // With an error code this does not throw; a folder that could not be made shows as a failed
  // stream below.
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  stream << line;
  if (!stream) engine::Log::Warning("The stand-in of {} could not write down a call", _service);
}

std::vector<std::string> StandInRecorder::Lines() const {
  std::vector<std::string> lines;
  // A file that does not exist yet gives no lines.
  std::ifstream stream(FileOf(_service));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace zubo
