// The SQLite file that holds the accounts, the devices that play them, and the spent receipts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/accounts/account.h"

namespace SQLite {
class Database;
}

namespace zubo::backend {

// Device ids, tokens and receipts are only ever stored as hashes. Whatever fails throws.
class Database {
 public:
  struct Device {
    std::string IdHash;
    UserId Owner = 0;
  };

  // Throws, with a message for the user and without touching the file, when it is damaged or of
  // another schema version.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  // All of `work` is on disk when this returns, or none of it when this throws.
  void InTransaction(const std::function<void()>& work);

  // Never one that was used before.
  UserId NewUserId();
  std::optional<Account> Load(UserId id);
  void Save(const Account& account);
  // Together with its scores and devices.
  void Delete(UserId id);

  std::optional<UserId> FindByName(const std::string& userName);
  // `service` is `Facebook` or `GameService`.
  std::optional<UserId> FindByLink(AccountType service, const std::string& id);

  // A player has a score on each leaderboard, of which the profile holds the current one. The
  // scorers are those with more than nothing, each shown as if that leaderboard were the current.
  std::vector<PlayerProfile> Scorers(LeaderboardId leaderboard);
  std::int32_t ScoreOf(UserId player, LeaderboardId leaderboard);
  void ClearScores(LeaderboardId leaderboard);

  std::optional<UserId> OwnerOfDevice(const std::string& deviceId);
  std::optional<Device> DeviceWithToken(const std::string& token);
  // From now on the device plays this account, and this is its only token.
  void BindDevice(const std::string& deviceId, UserId owner, const std::string& token);

  bool IsSpent(const std::string& receipt);
  void Spend(const std::string& receipt);

  // The backend's own few numbers, by name.
  std::optional<std::int64_t> Property(const std::string& name);
  void SetProperty(const std::string& name, std::int64_t value);

 private:
  void Prepare();

  std::unique_ptr<SQLite::Database> _file;
};

}  // namespace zubo::backend
