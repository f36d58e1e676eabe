// The real game, killed at random moments of its start and its play, starts again every time.
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"
#include "support/game_process.h"

namespace zubo {
namespace {

constexpr std::string_view MenuLine = "Main menu shown";
constexpr double Patience = 60;

// What the backend has acknowledged of the accounts: each one's id and name, and whether it has a
// record. The record's own length moves on as the game goes on writing after its menu shows (the
// day's quests, a reward), which a kill in between may or may not let through.
std::string StoredAccounts(const std::filesystem::path& data) {
  sqlite3* database = nullptr;
  std::string rows;
  const auto file = data / "backend" / "accounts.db";
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        database, "SELECT id, folded_name, length(record) > 0 FROM accounts ORDER BY id",
        [](void* out, int count, char** values, char**) {
          auto& text = *static_cast<std::string*>(out);
          for (int i = 0; i < count; ++i) text += std::string(values[i] ? values[i] : "") + " ";
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(database);
  return rows;
}

// A longer campaign: ZUBO_KILLS=100.
int KillCount() {
  const char* count = std::getenv("ZUBO_KILLS");
  return count ? std::atoi(count) : 5;
}

TEST(KillTest, TheGameKilledAtRandomMomentsStartsAgainWithNothingAcknowledgedLost) {
  engine::TempFolder data;
  const auto menuAfter = [&] {
    GameProcess game(data.Path());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(game.WaitForLine(MenuLine, Patience)) << game.Output();
    return std::chrono::steady_clock::now() - start;
  };
  const auto firstStart = menuAfter();
  const std::string accounts = StoredAccounts(data.Path());
  ASSERT_NE(accounts, "");
  const std::string deviceId = engine::ReadFile(data.Path() / "device-id").value_or("");

  engine::Random random(29);
  const double longest = 2 * std::chrono::duration<double>(firstStart).count();
  for (int kill = 0; kill < KillCount(); ++kill) {
    GameProcess game(data.Path());
    std::this_thread::sleep_for(std::chrono::duration<double>(random.Range(0.0f, 1.0f) * longest));
  }

  menuAfter();
  EXPECT_EQ(StoredAccounts(data.Path()), accounts) << "the account was lost or another made";
  EXPECT_EQ(engine::ReadFile(data.Path() / "device-id").value_or(""), deviceId);
}

}  // namespace
}  // namespace zubo
