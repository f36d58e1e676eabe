// Turns terms into the texts of the player's language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// Values for the `{Name}` places in a text. A value stays until it is set again.
class LocalizationParameters : public Component {
 public:
  // The value is shown as it stands, even if it looks like markup.
  void Set(std::string_view name, std::string_view value);
  void Set(std::string_view name, std::int64_t value);
  void SetMarkup(std::string_view name, std::string_view value);

  const std::string* Find(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

// Terms come from text/LANGUAGE/*.txt, a line each: `Term/Key = Text`, with \n for a line break.
// Lines that start with # are comments. What a language lacks is taken from English.
class Localization {
 public:
  static constexpr std::string_view DefaultLanguage = "en";

  static inline Event<> LanguageChanged;

  // A missing term is reported as a fault and comes back as its key.
  static std::string Translate(std::string_view term);
  // So is a parameter that has not been set.
  static std::string Translate(std::string_view term, const LocalizationParameters& parameters);
  static bool HasTerm(std::string_view term);

  static const std::string& Language();
  // Ignores a language that has no texts.
  static void SetLanguage(std::string_view language);
  static std::vector<std::string> Languages();

  // Adds lines in the files' format, until the engine is reset.
  static void AddTerms(std::string_view language, std::string_view lines);
};

}  // namespace engine
