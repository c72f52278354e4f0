/*
 * Keeps users, weekly events, scores and gifts in the SQLite database, with most of the rules for
 * them in SQL. Each Store method holds the one mutex for its whole run, so threads use the
 * connection one call at a time, and none calls another that locks. Open must come first.
 * WeeklyEvent creates the event rows that scores refer to, and AddGift the gifts that TakeGifts
 * hands out once to each user. Database errors reach the caller as exceptions.
 */
#include "store.h"

#include <chrono>
#include <fmt/format.h>

namespace velmont {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr const char* kSkydivingTitle = "Weekly Skydive";

// Rounds down where / rounds toward zero, so times before 1970 land on the right day: -1 / 86400
// is 0 with a rest of -1, the signs differ, and the result is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Reads by position, so both SELECTs for events must keep this column order.
EventRecord ReadEvent(const Statement& row) {
    EventRecord event;
    event.id = row.Int(0);
    event.slug = row.Text(1);
    event.title = row.Text(2);
    event.appData = row.Text(3);
    event.startAt = row.Int(4);
    event.endAt = row.Int(5);
    return event;
}

} // namespace

// Midnight UTC of the Monday at or before the time. Day 0 gives 3 - 0 = 3 days since Monday, so
// its week starts on day -3; day 4, a Monday, gives 7 - 7 = 0 and is its own start.
int64_t WeekStart(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, kDay);
    // 1970-01-01 was a Thursday: three days after a Monday.
    const int64_t sinceMonday = days + 3 - FloorDiv(days + 3, 7) * 7;
    return (days - sinceMonday) * kDay;
}

std::string IsoUtc(int64_t seconds) {
    using namespace std::chrono;
    const int64_t days = FloorDiv(seconds, kDay);
    const int64_t rest = seconds - days * kDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), rest / 3600,
                       rest / 60 % 60, rest % 60);
}

void Store::Open(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    db_.Open(path);
}

void Store::Close() {
    std::lock_guard lock(mutex_);
    db_.Close();
}

// A publicId or token hash already in the table breaks a UNIQUE rule, and Run throws.
void Store::AddUser(const Registration& registration, const std::string& publicId,
                    const Sha256Digest& tokenHash, int64_t now) {
    std::lock_guard lock(mutex_);
    Statement insert(db_,
                     "INSERT INTO users (public_id, token_hash, language_code, version, package, utc_offset, "
                     "fcm_token, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, publicId)
        .BindBlob(2, tokenHash.data(), tokenHash.size())
        .Bind(3, registration.languageCode)
        .Bind(4, registration.version)
        .Bind(5, registration.package)
        .Bind(6, registration.utcOffset)
        .Bind(7, registration.fcmToken)
        .Bind(8, now)
        .Run();
}

std::optional<int64_t> Store::FindUser(const Sha256Digest& tokenHash) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT id FROM users WHERE token_hash = ?1");
    find.BindBlob(1, tokenHash.data(), tokenHash.size());
    if (!find.Step())
        return std::nullopt;
    return find.Int(0);
}

void Store::SetPushToken(int64_t user, const std::string& fcmToken) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE users SET fcm_token = ?1 WHERE id = ?2");
    update.Bind(1, fcmToken).Bind(2, user).Run();
}

void Store::SetUserData(int64_t user, const std::string& data) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE users SET user_data = ?1 WHERE id = ?2");
    update.Bind(1, data).Bind(2, user).Run();
}

EventRecord Store::WeeklyEvent(int64_t now) {
    std::lock_guard lock(mutex_);
    const int64_t start = WeekStart(now);
    // UNIQUE (slug, start_at) turns the insert into nothing when the week's row is there, so
    // repeated calls leave one event a week. Reading it back finds the row in both cases.
    Statement insert(db_, "INSERT OR IGNORE INTO events (slug, title, app_data, start_at, end_at) "
                          "VALUES (?1, ?2, '', ?3, ?4)");
    insert.Bind(1, std::string_view(kSkydivingSlug))
        .Bind(2, std::string_view(kSkydivingTitle))
        .Bind(3, start)
        .Bind(4, start + 7 * kDay)
        .Run();
    Statement find(db_, "SELECT id, slug, title, app_data, start_at, end_at FROM events "
                        "WHERE slug = ?1 AND start_at = ?2");
    find.Bind(1, std::string_view(kSkydivingSlug)).Bind(2, start);
    find.Step();
    return ReadEvent(find);
}

std::optional<EventRecord> Store::FindEvent(int64_t id) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT id, slug, title, app_data, start_at, end_at FROM events WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step())
        return std::nullopt;
    return ReadEvent(find);
}

// A lower score is better. With 41.5 stored, 40.0 replaces it along with its time, while 41.5 or
// 43.0 changes no row and gives Kept. Changes is read under the same lock, before another thread's
// statement can alter the count.
ScoreResult Store::SubmitScore(int64_t event, int64_t user, double score, int64_t now) {
    std::lock_guard lock(mutex_);
    Statement upsert(db_,
                     "INSERT INTO scores (event_id, user_id, score, achieved_at) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT (event_id, user_id) DO UPDATE SET score = excluded.score, "
                     "achieved_at = excluded.achieved_at WHERE excluded.score < scores.score");
    upsert.Bind(1, event).Bind(2, user).Bind(3, score).Bind(4, now).Run();
    return db_.Changes() > 0 ? ScoreResult::Improved : ScoreResult::Kept;
}

// Up to limit rows, lowest score first and the earlier one first among equals. A caller whose
// score is not among them is added at the end: with a limit of 3, a caller in seventh place gets
// four rows.
std::vector<BoardRow> Store::Leaderboard(int64_t event, int64_t caller, int limit) {
    std::lock_guard lock(mutex_);
    std::vector<BoardRow> rows;
    bool callerListed = false;
    Statement best(db_, "SELECT u.public_id, u.user_data, s.score, s.user_id FROM scores s "
                        "JOIN users u ON u.id = s.user_id WHERE s.event_id = ?1 "
                        "ORDER BY s.score, s.achieved_at, s.user_id LIMIT ?2");
    best.Bind(1, event).Bind(2, int64_t{limit});
    while (best.Step()) {
        rows.push_back({best.Text(0), best.Text(1), best.Real(2)});
        callerListed = callerListed || best.Int(3) == caller;
    }
    if (!callerListed) {
        Statement own(db_, "SELECT u.public_id, u.user_data, s.score FROM scores s "
                           "JOIN users u ON u.id = s.user_id WHERE s.event_id = ?1 AND s.user_id = ?2");
        own.Bind(1, event).Bind(2, caller);
        if (own.Step())
            rows.push_back({own.Text(0), own.Text(1), own.Real(2)});
    }
    return rows;
}

// Gifts are read and marked as delivered in one transaction, so if an insert fails none is marked
// and all are still waiting. A gift without user_id goes to everyone, users who register later
// included, and deliveries records who has had it.
std::vector<GiftRecord> Store::TakeGifts(int64_t user, int limit) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    std::vector<GiftRecord> gifts;
    {
        // The inner block finalizes the SELECT before rows go into the deliveries table it reads.
        Statement waiting(db_,
                          "SELECT g.id, g.title, g.body, g.item_type, g.item_slug, g.item_qty FROM gifts g "
                          "WHERE (g.user_id = ?1 OR g.user_id IS NULL) AND NOT EXISTS "
                          "(SELECT 1 FROM deliveries d WHERE d.gift_id = g.id AND d.user_id = ?1) "
                          "ORDER BY g.id LIMIT ?2");
        waiting.Bind(1, user).Bind(2, int64_t{limit});
        while (waiting.Step())
            gifts.push_back({waiting.Int(0), waiting.Text(1), waiting.Text(2), waiting.Text(3),
                             waiting.Text(4), waiting.Int(5)});
    }
    for (const GiftRecord& gift : gifts) {
        Statement delivered(db_, "INSERT INTO deliveries (gift_id, user_id) VALUES (?1, ?2)");
        delivered.Bind(1, gift.id).Bind(2, user).Run();
    }
    transaction.Commit();
    return gifts;
}

bool Store::AddGift(const Gift& gift) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    Statement insert(db_, "INSERT INTO gifts (user_id, title, body, item_type, item_slug, item_qty) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (gift.everyone) {
        insert.BindNull(1);
    } else {
        Statement find(db_, "SELECT id FROM users WHERE public_id = ?1");
        find.Bind(1, gift.userId);
        // Returning here rolls back through transaction, which is destroyed before the lock
        // because it was declared after it.
        if (!find.Step())
            return false;
        insert.Bind(1, find.Int(0));
    }
    insert.Bind(2, gift.title)
        .Bind(3, gift.body)
        .Bind(4, gift.type)
        .Bind(5, gift.slug)
        .Bind(6, int64_t{gift.qty})
        .Run();
    transaction.Commit();
    return true;
}

} // namespace velmont
