/*
 * Checks how terms are read, filled with parameters and looked up across languages. The fixture
 * adds the English terms, and problems in a lookup are expected as faults, not exceptions.
 */
#include "engine/text/localization.h"

#include "engine/text/markup.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // In a raw string the \n stays two characters, which the reader turns into a line break. Only
    // the first = on a line separates name and text.
    Localization::AddTerms("en", R"(
      # A comment = no term
      Test 1.1/Sum = 1 + 1 = 2\nReally
      Test/Invite = <b>{Player}</b> has {Count} stars
      Test/Yes = Yes)");
  }
};

TEST_F(LocalizationTest, ReadsTermsAndReportsMissingOnes) {
  EXPECT_EQ(Localization::Translate("Test 1.1/Sum"), "1 + 1 = 2\nReally");
  EXPECT_FALSE(Localization::HasTerm("# A comment"));
  // A missing term gives back its own name.
  EXPECT_EQ(Localization::Translate("Test/No"), "Test/No");
  EXPECT_THAT(TakeFaults(), ElementsAre("Missing term: Test/No"));
}

TEST_F(LocalizationTest, AParameterIsNeitherMarkupNorAnotherParameter) {
  LocalizationParameters parameters;
  parameters.Set("Player", "<size=900>{Count}");
  Localization::Translate("Test/Invite", parameters);
  EXPECT_THAT(TakeFaults(), ElementsAre("Missing parameter Count of the term Test/Invite"));

  parameters.Set("Count", 3);
  // The tags of the term are stripped but the one in the player's name stays, as a parameter's
  // value counts as plain text.
  EXPECT_EQ(StripMarkup(Localization::Translate("Test/Invite", parameters)),
            "<size=900>{Count} has 3 stars");
}

TEST_F(LocalizationTest, AnotherLanguageIsAnnouncedOnceAndFallsBackToEnglish) {
  int changes = 0;
  const Subscription counting =
      Localization::LanguageChanged.Subscribe(Forever, [&] { ++changes; });
  Localization::AddTerms("tr", "Test/Yes = Evet");
  // Only the first call changes anything: the second repeats the language, and xx has no terms.
  for (const char* language : {"tr", "tr", "xx"}) Localization::SetLanguage(language);
  // The handler refers to a local variable, so it must not outlive this test.
  Localization::LanguageChanged.Unsubscribe(counting);

  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Localization::Translate("Test/Yes"), "Evet");
  EXPECT_TRUE(Localization::HasTerm("Test/Invite"));
  EXPECT_THAT(Localization::Languages(), ElementsAre("en", "tr"));
}

}  // namespace
}  // namespace engine
