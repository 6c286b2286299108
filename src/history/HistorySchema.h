#pragma once
// Opening the history file: the checks that refuse a damaged or foreign file before anything is
// written, and the schema's migrations, each after a copy of the file.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/HistoryAccess.h"

namespace vantorel {

// "VTCV" in the database header: a file without it is not a Vantorel cover history.
constexpr int kCoverHistoryApplicationId = 0x56544356;

// Opens (or creates) the file, checks it and migrates it to `version`. Null with error set when
// the file cannot serve; the file is then left exactly as it was.
sqlite3* OpenHistoryDatabase(const std::filesystem::path& file, int version, int busyMilliseconds,
                             THistoryAccess access, std::string& error);

// Every object of the database as one text each ("type|name|table|sql"), in a fixed order.
bool ReadSchema(sqlite3* db, std::vector<std::string>& schema);

// Runs SQL that returns no rows; false with error set to SQLite's own words.
bool ExecuteSql(sqlite3* db, const char* sql, std::string& error);

}  // namespace vantorel
