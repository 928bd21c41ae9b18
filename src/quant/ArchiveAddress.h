#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Where the results archive lives: an SQLite file, or a PostgreSQL server
// named by libpq's URI form, "postgresql://user:password@host:port/db"
// with optional "?host=/socket/folder&port=N&..." parameters (which take
// precedence over the authority part, as libpq has it).
struct ArchiveAddress {
  static constexpr const char* kDefaultFileName = "Results.sqlite";

  enum class Kind { Sqlite, Postgres };
  Kind kind = Kind::Sqlite;
  std::string File;  // Sqlite
  std::string Host;  // Postgres: a name, an address, or a socket folder (starts with "/")
  int Port = 0;      // 0: the default
  std::string User;
  std::string Password;
  std::string Database;
  // Further connection parameters (connect_timeout, sslmode, ...).
  std::map<std::string, std::string> Options;

  // A "postgresql://" or "postgres://" URI, or else a file name. Nothing
  // for a malformed URI (bad percent escape, port or parameter).
  static std::optional<ArchiveAddress> Parse(std::string_view text);
  static ArchiveAddress SqliteFile(std::string file);
  // The address without its password, for captions and messages.
  std::string Display() const;
};

}  // namespace velmora
