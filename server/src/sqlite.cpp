/*
 * Wraps SQLite's C calls so that error codes become exceptions and destructors free the handles.
 * Database::Open prepares the connection and its tables. A Statement is then built on it, bound,
 * stepped and read; nothing here resets one, so each serves for one run. A Transaction spans the
 * statements run between its construction and Commit. Statements keep the raw handle and a
 * Transaction a reference, so the Database must stay open while they are in use.
 */
#include "sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>

namespace velmont {
namespace {

// Version 1 of the tables. A later version adds its changes after these and raises user_version.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    token_hash BLOB NOT NULL UNIQUE,
    language_code TEXT NOT NULL,
    version TEXT NOT NULL,
    package TEXT NOT NULL,
    utc_offset TEXT NOT NULL,
    fcm_token TEXT NOT NULL DEFAULT '',
    user_data TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    slug TEXT NOT NULL,
    title TEXT NOT NULL,
    app_data TEXT NOT NULL DEFAULT '',
    start_at INTEGER NOT NULL,
    end_at INTEGER NOT NULL,
    UNIQUE (slug, start_at)
);
CREATE TABLE IF NOT EXISTS scores (
    event_id INTEGER NOT NULL REFERENCES events(id),
    user_id INTEGER NOT NULL REFERENCES users(id),
    score REAL NOT NULL,
    achieved_at INTEGER NOT NULL,
    PRIMARY KEY (event_id, user_id)
);
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (event_id, score, achieved_at, user_id);
CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY,
    user_id INTEGER REFERENCES users(id),
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    item_type TEXT NOT NULL,
    item_slug TEXT NOT NULL,
    item_qty INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS deliveries (
    gift_id INTEGER NOT NULL REFERENCES gifts(id),
    user_id INTEGER NOT NULL REFERENCES users(id),
    PRIMARY KEY (gift_id, user_id)
);
PRAGMA user_version = 1;
)sql";

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

Database::~Database() {
    Close();
}

void Database::Open(const std::filesystem::path& path) {
    Close();
    // SQLite usually hands out a handle even when opening fails, to carry the message. The message
    // is therefore read before Close, which also has to release that handle.
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), message));
    }
    try {
        // Another process (the gift command) may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 5000);
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        // This setting belongs to the connection and is normally off, so the REFERENCES in the
        // tables are enforced only because each Open turns it on.
        Execute("PRAGMA foreign_keys = ON");
        // A new file reads 0 and passes, as does 1. The test must come before kSchema, whose last
        // statement would set a newer file's number back to 1.
        Statement version(*this, "PRAGMA user_version");
        version.Step();
        if (version.Int(0) > 1)
            throw std::runtime_error(fmt::format("{} was written by a newer server", path.string()));
        Execute(kSchema);
    } catch (...) {
        Close();
        throw;
    }
}

// Setting the handle to null makes a second call harmless, which Open and the destructor rely on.
void Database::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied before it is freed, and the copy is
        // thrown.
        const std::string text = message ? message : "unknown failure";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}
int Database::Changes() const {
    return sqlite3_changes(db_);
}

Statement::Statement(Database& db, const char* sql) : db_(db.Handle()) {
    // On failure statement_ stays null, so nothing leaks although no destructor runs after a
    // throwing constructor.
    if (sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) != SQLITE_OK)
        Fail(db_, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not outlive the call.
    // A view whose data pointer is null would bind NULL instead of empty text.
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::BindBlob(int index, const void* data, size_t size) {
    if (sqlite3_bind_blob64(statement_, index, data, size, SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    Fail(db_, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}
double Statement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}
bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Statement::Text(int column) const {
    // The text is fetched first because that call may convert the value; sqlite3_column_bytes then
    // gives the length of the converted form. Using that length keeps zero bytes inside the text.
    const auto* text = sqlite3_column_text(statement_, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            // An exception leaving a destructor would end the program, so a failed rollback is
            // swallowed.
            db_.Execute("ROLLBACK");
        } catch (...) {
            // The transaction is gone either way.
        }
    }
}

void Transaction::Commit() {
    // done_ is set only after COMMIT succeeded, so a failed one still leads to the rollback.
    db_.Execute("COMMIT");
    done_ = true;
}

} // namespace velmont
