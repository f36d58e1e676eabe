/*
 * Keeps accounts in one SQLite file, each as an encoded record beside the columns it is searched
 * by, with scores, devices, receipts and named numbers in tables of their own. The constructor
 * opens the file and runs Prepare, which checks it and creates the tables of a new one; a failure
 * is rethrown with advice from AdviceFor. The other methods mostly build a statement through Query
 * and read it through NumberFrom or RecordFrom. A statement commits by itself unless the caller
 * wraps several in InTransaction.
 */
#include "backend/accounts/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/storage/crypto.h"
#include "models/common/letter_case.h"
#include "models/wire/codec.h"

namespace zubo::backend {
namespace {

using engine::HashOf;

// Prepare refuses an existing file with any other number, as nothing here converts old records.
constexpr int SchemaVersion = 1;

// The record is the truth; the columns before it repeat what accounts are searched by.
constexpr const char* Schema = R"(
  CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    folded_name TEXT NOT NULL UNIQUE,
    platform_id TEXT NOT NULL,
    game_service_id TEXT NOT NULL,
    record BLOB NOT NULL);
  CREATE TABLE scores (
    leaderboard INTEGER NOT NULL,
    player INTEGER NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (leaderboard, player));
  CREATE TABLE devices (
    id_hash TEXT PRIMARY KEY,
    owner INTEGER NOT NULL,
    token_hash TEXT NOT NULL UNIQUE);
  CREATE TABLE receipts (hash TEXT PRIMARY KEY);
  CREATE TABLE properties (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

// Values go to the placeholders in order, from 1. Strings are copied as they are bound, so a
// temporary such as the result of FoldCase or HashOf may die before the statement runs.
template <class... Values>
SQLite::Statement Query(SQLite::Database& file, const char* sql, const Values&... values) {
  SQLite::Statement statement(file, sql);
  SQLite::bind(statement, values...);
  return statement;
}

// No row gives nullopt, which callers can tell from a stored 0.
std::optional<std::int64_t> NumberFrom(SQLite::Statement query) {
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

// An account's record starts with its profile, so it can be read as either.
template <class Record>
Record RecordFrom(const SQLite::Column& column) {
  // The blob belongs to the statement and lasts only until its next step, so it is decoded at
  // once.
  const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
  auto record = Decode<Record>(std::span(bytes, static_cast<std::size_t>(column.getBytes())));
  if (!record) throw std::runtime_error("An account in the database is damaged");
  return std::move(*record);
}

// Less room than this is no room for a database.
constexpr std::uintmax_t LeastUsefulFreeBytes = 64 * 1024;

// Tells a failed integrity check from a schema mismatch, as neither carries an SQLite code.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Moving the file away loses every account, so that advice is only for a file that is damaged:
// a full disk or a folder that cannot be written leaves the accounts as they were.
std::string AdviceFor(const std::exception& error, const std::filesystem::path& file) {
  const auto* fault = dynamic_cast<const SQLite::Exception*>(&error);
  // An extended code keeps its primary code in the low byte: SQLITE_IOERR_SHMSIZE is 4874, and
  // 4874 & 0xff is 10, SQLITE_IOERR. An error from outside SQLite becomes SQLITE_ERROR, which
  // matches no case below.
  int code = fault ? fault->getErrorCode() & 0xff : SQLITE_ERROR;
  // A full disk often shows as an input or output error, when the log's shared memory cannot
  // be had, and not as a full database.
  std::error_code spaceError;
  // With an error code to fill, a failed lookup does not throw out of the handler that asks for
  // advice; the code is then left as it was.
  const auto space = std::filesystem::space(file.parent_path(), spaceError);
  if (code == SQLITE_IOERR && !spaceError && space.available < LeastUsefulFreeBytes) {
    code = SQLITE_FULL;
  }
  if (dynamic_cast<const DamagedFile*>(&error) || code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
    return "restore it, or move it away to start afresh";
  }
  if (code == SQLITE_FULL) return "the disk is full: make room, and every account is still there";
  if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM) {
    return "its folder cannot be written: every account is still there";
  }
  return "every account is still there";
}

}  // namespace

// The try covers the initializer too, so a file that cannot be opened gets the same message as one
// that Prepare rejects.
Database::Database(const std::filesystem::path& file) try
    : _file(std::make_unique<SQLite::Database>(file.string(),
                                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  Prepare();
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("Cannot use the database {} ({}); {}", file.string(),
                                       error.what(), AdviceFor(error, file)));
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

// The checks come before the first write: switching to a write-ahead log changes the file itself,
// so a damaged or foreign one must be refused earlier.
void Database::Prepare() {
  if (_file->execAndGet("PRAGMA quick_check").getString() != "ok") {
    throw DamagedFile("it is damaged");
  }
  // A file just created has no tables, and its version is still 0, so the version is compared only
  // when there is something in it.
  const bool isNew = _file->execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0;
  const int version = _file->execAndGet("PRAGMA user_version").getInt();
  if (!isNew && version != SchemaVersion) {
    throw std::runtime_error(fmt::format("its schema is {}, not {}", version, SchemaVersion));
  }
  // In a write-ahead log, a commit that returns is in the file system's hands, so a killed
  // backend loses none of what it acknowledged; only a crash of the whole machine could take
  // the last few. A sync at every commit would cost each write about half a millisecond, and let
  // one busy client slow every other.
  _file->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  if (!isNew) return;
  // Tables and version go in together. Tables left with version 0 would be refused at the next
  // start.
  InTransaction([this] {
    _file->exec(Schema);
    _file->exec(fmt::format("PRAGMA user_version = {}", SchemaVersion));
  });
}

// If `work` throws, the commit is skipped and the transaction's destructor rolls back. SQLite does
// not nest transactions begun this way, so `work` must not call this again.
void Database::InTransaction(const std::function<void()>& work) {
  SQLite::Transaction transaction(*_file);
  work();
  transaction.commit();
}

// The property holds the next free id: the first call returns 1000 and stores 1001. Deleting an
// account does not lower it.
UserId Database::NewUserId() {
  const UserId id = Property("NextUserId").value_or(FirstPlayerId);
  SetProperty("NextUserId", id + 1);
  return id;
}

std::optional<Account> Database::Load(UserId id) {
  auto query = Query(*_file, "SELECT record FROM accounts WHERE id = ?", id);
  if (!query.executeStep()) return std::nullopt;
  return RecordFrom<Account>(query.getColumn(0));
}

void Database::Save(const Account& account) {
  // Only a clash of ids turns into an update. A folded name that belongs to another account still
  // breaks the UNIQUE rule and throws.
  constexpr const char* Upsert = R"(
    INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (id)
    DO UPDATE SET folded_name = ?2, platform_id = ?3, game_service_id = ?4, record = ?5)";
  const PlayerProfile& profile = account.Profile;
  const std::vector<std::uint8_t> record = Encode(account);
  auto statement = Query(*_file, Upsert, profile.UserId, FoldCase(profile.UserName),
                         profile.PlatformUserId, profile.GameServiceUserId);
  // Query has bound the first four; the record is the last, number 5, and needs its length passed
  // along with its bytes.
  statement.bind(statement.getBindParameterCount(), record.data(), static_cast<int>(record.size()));
  statement.exec();
  // The key is leaderboard and player together, so the scores on other leaderboards stay.
  Query(*_file, "REPLACE INTO scores VALUES (?, ?, ?)",
        static_cast<int>(profile.CurrentLeaderboard), profile.UserId, profile.PvPScore)
      .exec();
}

// The schema has no foreign keys, so each table is cleared by hand. Spent receipts name no owner
// and remain.
void Database::Delete(UserId id) {
  Query(*_file, "DELETE FROM accounts WHERE id = ?", id).exec();
  Query(*_file, "DELETE FROM scores WHERE player = ?", id).exec();
  Query(*_file, "DELETE FROM devices WHERE owner = ?", id).exec();
}

std::optional<UserId> Database::FindByName(const std::string& userName) {
  return NumberFrom(
      Query(*_file, "SELECT id FROM accounts WHERE folded_name = ?", FoldCase(userName)));
}

std::optional<UserId> Database::FindByLink(AccountType service, const std::string& id) {
  // Otherwise an empty id would match any account whose column is empty.
  if (id.empty()) return std::nullopt;
  const char* sql = service == AccountType::GameService
                        ? "SELECT id FROM accounts WHERE game_service_id = ?"
                        : "SELECT id FROM accounts WHERE platform_id = ?";
  return NumberFrom(Query(*_file, sql, id));
}

std::vector<PlayerProfile> Database::Scorers(LeaderboardId leaderboard) {
  constexpr const char* Select = R"(
    SELECT record, score FROM scores JOIN accounts ON id = player
    WHERE leaderboard = ? AND score > 0)";
  auto query = Query(*_file, Select, static_cast<int>(leaderboard));
  std::vector<PlayerProfile> profiles;
  while (query.executeStep()) {
    PlayerProfile& profile = profiles.emplace_back(RecordFrom<PlayerProfile>(query.getColumn(0)));
    // The record knows only the player's current leaderboard. If it says 90 there and the row for
    // this one says 40, the profile returned shows 40. The rows come in no set order.
    profile.CurrentLeaderboard = leaderboard;
    profile.PvPScore = query.getColumn(1).getInt();
  }
  return profiles;
}

std::int32_t Database::ScoreOf(UserId player, LeaderboardId leaderboard) {
  const auto score =
      NumberFrom(Query(*_file, "SELECT score FROM scores WHERE leaderboard = ? AND player = ?",
                       static_cast<int>(leaderboard), player));
  return static_cast<std::int32_t>(score.value_or(0));
}

// The accounts' records are not touched, so a later Save writes a row again from the profile it is
// given.
void Database::ClearScores(LeaderboardId leaderboard) {
  Query(*_file, "DELETE FROM scores WHERE leaderboard = ?", static_cast<int>(leaderboard)).exec();
}

std::optional<UserId> Database::OwnerOfDevice(const std::string& deviceId) {
  return NumberFrom(Query(*_file, "SELECT owner FROM devices WHERE id_hash = ?", HashOf(deviceId)));
}

std::optional<Database::Device> Database::DeviceWithToken(const std::string& token) {
  auto query =
      Query(*_file, "SELECT id_hash, owner FROM devices WHERE token_hash = ?", HashOf(token));
  if (!query.executeStep()) return std::nullopt;
  return Device{query.getColumn(0).getString(), query.getColumn(1).getInt64()};
}

void Database::BindDevice(const std::string& deviceId, UserId owner, const std::string& token) {
  // REPLACE drops the device's earlier row, and with it the old token and owner.
  Query(*_file, "REPLACE INTO devices VALUES (?, ?, ?)", HashOf(deviceId), owner, HashOf(token))
      .exec();
}

bool Database::IsSpent(const std::string& receipt) {
  return Query(*_file, "SELECT 1 FROM receipts WHERE hash = ?", HashOf(receipt)).executeStep();
}

// A plain INSERT, so spending a receipt twice throws, and inside InTransaction that undoes the
// rest of the work.
void Database::Spend(const std::string& receipt) {
  Query(*_file, "INSERT INTO receipts VALUES (?)", HashOf(receipt)).exec();
}

std::optional<std::int64_t> Database::Property(const std::string& name) {
  return NumberFrom(Query(*_file, "SELECT value FROM properties WHERE name = ?", name));
}

void Database::SetProperty(const std::string& name, std::int64_t value) {
  Query(*_file, "REPLACE INTO properties VALUES (?, ?)", name, value).exec();
}

}  // namespace zubo::backend
