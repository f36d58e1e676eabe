/*
 * Finds the text of a term in tables kept by language, and fills its {Name} places from the
 * caller's parameters. TermsOf reads a language's files the first time it is asked for, through
 * Parse, which AddTerms also uses for lines given in code. FindText tries the current language and
 * then the default one, and Translate and HasTerm both rest on it. The tables and the current
 * language live in one shared state.
 */
#include "engine/text/localization.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "engine/text/markup.h"
#include "engine/text/text_file.h"

namespace engine {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view Folder = "text/";

struct State {
  std::string Language{Localization::DefaultLanguage};
  // By language; each is read on first use.
  std::map<std::string, Terms, std::less<>> Tables;
};

State state;
// Stands after the state, since the objects of one source file are built in the order of their
// declaration.
const StaticReset reset(state);

std::string WithLineBreaks(std::string_view text) {
  constexpr std::string_view Escape = "\\n";
  std::string result(text);
  // The search goes on from the line break just written, which cannot match the escape again.
  for (std::size_t at = 0; (at = result.find(Escape, at)) != std::string::npos;) {
    result.replace(at, Escape.size(), "\n");
  }
  return result;
}

void Parse(std::string_view lines, Terms& terms) {
  for (const std::string_view line : text_file::Lines(lines)) {
    // The first "=" divides the line, so a text may contain more of them: "A = b=c" gives the key
    // "A" and the text "b=c". A key that comes again replaces the earlier text.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      ReportFault("A line of terms has no \"=\": {}", line);
      continue;
    }
    const std::string key(text_file::Trimmed(line.substr(0, equals)));
    terms[key] = WithLineBreaks(text_file::Trimmed(line.substr(equals + 1)));
  }
}

Terms& TermsOf(std::string_view language) {
  if (const auto found = state.Tables.find(language); found != state.Tables.end()) {
    return found->second;
  }
  // The entry is made even if no file is found, so an unknown language leaves an empty table and
  // is not looked for again. Adding other languages to the map later does not move this one, so
  // the reference stays valid.
  Terms& terms = state.Tables[std::string(language)];
  for (const std::string& file : Assets::List(fmt::format("{}{}", Folder, language))) {
    if (file.ends_with(".txt")) Parse(Assets::Read(file).value_or(""), terms);
  }
  return terms;
}

const std::string* FindText(std::string_view term) {
  for (const auto language : {std::string_view(state.Language), Localization::DefaultLanguage}) {
    const Terms& terms = TermsOf(language);
    if (const auto found = terms.find(term); found != terms.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

void LocalizationParameters::Set(std::string_view name, std::string_view value) {
  SetMarkup(name, EscapeMarkup(value));
}

void LocalizationParameters::Set(std::string_view name, std::int64_t value) {
  SetMarkup(name, std::to_string(value));
}

void LocalizationParameters::SetMarkup(std::string_view name, std::string_view value) {
  _values[std::string(name)] = value;
}

const std::string* LocalizationParameters::Find(std::string_view name) const {
  const auto found = _values.find(name);
  return found != _values.end() ? &found->second : nullptr;
}

std::string Localization::Translate(std::string_view term) {
  if (const std::string* text = FindText(term)) return *text;
  ReportFault("Missing term: {}", term);
  return std::string(term);
}

std::string Localization::Translate(std::string_view term,
                                    const LocalizationParameters& parameters) {
  std::string text = Translate(term);
  // A value that was put in is skipped, not searched for further places. In "Hi {Name}!" the place
  // spans 3 to 8; with the value "Al" the search goes on at 5, the "!". A place without a value
  // stays in the text.
  for (std::size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    if (const std::string* value = parameters.Find(name)) {
      text.replace(open, close + 1 - open, *value);
      open += value->size();
    } else {
      ReportFault("Missing parameter {} of the term {}", name, term);
      open = close;
    }
  }
  return text;
}

bool Localization::HasTerm(std::string_view term) { return FindText(term) != nullptr; }
const std::string& Localization::Language() { return state.Language; }

void Localization::SetLanguage(std::string_view language) {
  const bool isKnown = language == DefaultLanguage || !TermsOf(language).empty();
  if (language == state.Language || !isKnown) return;
  state.Language = language;
  // Raised last, so that listeners who ask for the language get the new one.
  LanguageChanged.Raise();
}

std::vector<std::string> Localization::Languages() {
  std::set<std::string> languages{std::string(DefaultLanguage)};
  for (const std::string& file : Assets::List(Folder)) {
    const std::vector<std::string_view> steps = text_file::Fields(file, '/');
    // "text/en/menu.txt" has three steps and yields "en"; a file directly in the folder has two
    // and names no language.
    if (steps.size() > 2) languages.emplace(steps[1]);
  }
  // Languages may also come from AddTerms alone. Empty tables are left over from lookups that
  // found nothing.
  for (const auto& [language, terms] : state.Tables) {
    if (!terms.empty()) languages.insert(language);
  }
  return {languages.begin(), languages.end()};
}

void Localization::AddTerms(std::string_view language, std::string_view lines) {
  // TermsOf reads the files first, so the added lines win over theirs.
  Parse(lines, TermsOf(language));
}

}  // namespace engine
