/*
 * Checks that settings come back exactly after a restart, that a damaged file costs the settings
 * but not the start, and that a process killed during a save leaves a whole file. Secrets are kept
 * apart in encrypted files, yet go when the settings are deleted. Resetting the engine stands for
 * a restart, so what is read afterwards comes from disk.
 */
#include "engine/storage/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/statics.h"
#include "engine/storage/files.h"
#include "engine/storage/protected_storage.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public EngineTest {
 protected:
  const fs::path _file = _dataFolder.Path() / "preferences.txt";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndEveryByteOverARestart) {
  // Used as key and value alike. It holds the file's own separators, tab and newline, a zero byte,
  // which is why the length is given, and a backslash followed by the letter n, which must not
  // come back as a newline.
  const std::string awkward("tab\t line\n back\\n \0 \xff end\n", 25);
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // No Save is called: running frames is enough to write the file.
  RunFrames();
  EXPECT_TRUE(fs::exists(_file));

  ResetEngine();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("int", "fallback"), "fallback");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameStarts) {
  for (const char* text :
       {"", "int\ta\t1\n", "int\ta\tx\nend\n", "int\ta\t1\nend\nmore", "\x89PNG"}) {
    ResetEngine();
    WriteFileAtomically(_file, text);
    // The fallback 5, not 1, shows that even a readable entry is not taken from a damaged file.
    EXPECT_EQ(Preferences::GetInt("a", 5), 5) << text;
    EXPECT_EQ(ReadFile(fs::path(_file) += ".damaged"), text);
    EXPECT_THAT(TakeLog(LogChannel::Warning), testing::ElementsAre(HasSubstr("is damaged")));
  }
}

[[noreturn]] void SaveForever(int signalWhenBegun) {
  for (int round = 1;; ++round) {
    Preferences::SetInt("round", round);
    // The letter follows from the round, so a reader can tell whether both values stem from the
    // same save.
    Preferences::SetString("bulk", std::string(200'000, static_cast<char>('a' + round % 26)));
    Preferences::Save();
    if (round == 1) ::close(signalWhenBegun);
  }
}

TEST_F(PreferencesTest, AProcessKilledWhileItSavesLeavesAWholeFile) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::array<int, 2> begun{};
    ASSERT_EQ(::pipe(begun.data()), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) SaveForever(begun[1]);
    ::close(begun[1]);
    char unused = 0;
    // Reading gives 0 only once every writing end is closed, and the child closes its own after
    // the first save. A complete file therefore exists before the kill.
    EXPECT_EQ(::read(begun[0], &unused, 1), 0);
    ::close(begun[0]);
    // Delays from 0 to 7030 microseconds let the kill land at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    ResetEngine();
    const int round = Preferences::GetInt("round");
    ASSERT_GT(round, 0);
    ASSERT_TRUE(Preferences::GetString("bulk") ==
                std::string(200'000, static_cast<char>('a' + round % 26)));
  }
}

TEST_F(PreferencesTest, ASecretIsEncryptedPrivateAndDeletedWithTheSettings) {
  ASSERT_TRUE(ProtectedStorage::Set("token", "open-sesame"));
  ResetEngine();
  EXPECT_EQ(ProtectedStorage::Get("token"), "open-sesame");

  fs::path sealed;
  for (const auto& entry : fs::directory_iterator(_dataFolder.Path() / "protected")) {
    EXPECT_THAT(*ReadFile(entry), Not(HasSubstr("open-sesame")));
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    if (entry.path().extension() == ".sealed") sealed = entry;
  }
  std::string tampered = ReadFile(sealed).value();
  // One changed bit must make the secret unreadable instead of giving back altered text.
  tampered.back() ^= 1;
  WriteFileAtomically(sealed, tampered);
  EXPECT_EQ(ProtectedStorage::Get("token"), std::nullopt);

  // Stores a readable secret again; otherwise the last check would pass because of the tampering
  // alone.
  ProtectedStorage::Set("token", "again");
  Preferences::DeleteAll();
  EXPECT_EQ(ProtectedStorage::Get("token"), std::nullopt);
}

}  // namespace
}  // namespace engine
