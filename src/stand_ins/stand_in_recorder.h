// Writes down what a stand-in of an outside service is sent, one JSON object a line, in
// "stand_ins/SERVICE.jsonl" of the data folder, so that tests can read it back. Secrets are
// never written: a stand-in passes them through `Redacted`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zubo {

class StandInRecorder {
 public:
  // A value of a field: a text, a number or a truth.
  struct Field {
    Field(std::string_view name, std::string_view text) : Name(name), Text(text), IsText(true) {}
    Field(std::string_view name, const char* text) : Field(name, std::string_view(text)) {}
    Field(std::string_view name, const std::string& text) : Field(name, std::string_view(text)) {}
    Field(std::string_view name, double number);
    Field(std::string_view name, int number) : Field(name, static_cast<double>(number)) {}
    Field(std::string_view name, bool truth) : Name(name), Text(truth ? "true" : "false") {}
    // A value that is JSON already, such as an object of parameters.
    static Field Raw(std::string_view name, std::string_view json) {
      Field field(name, json);
      field.IsText = false;
      return field;
    }

    std::string Name;
    std::string Text;
    bool IsText = false;
  };

  explicit StandInRecorder(std::string service) : _service(std::move(service)) {}

  // Tells only whether there was a value.
  static std::string_view Redacted(std::string_view secret) { return secret.empty() ? "" : "***"; }

  void Record(std::string_view call, const std::vector<Field>& fields = {}) const;
  // The lines written so far in this data folder.
  std::vector<std::string> Lines() const;

 private:
  std::string _service;
};

}  // namespace zubo
