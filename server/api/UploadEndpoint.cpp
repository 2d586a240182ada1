/*
 * Turns the "data" text of an upload into checked run records, then books them for the signed-in
 * player in one write transaction. Parsing, level checks and hashing are finished before the
 * transaction opens, so a bad record is refused before anything is written. Inside it, a key per
 * record decides whether the record counts; counted ones feed the progress per level, the energy
 * and bonus sums and the run and clear counters. The ledger, the death role and the stamps follow
 * the loop, once its sums are complete.
 */
#include "UploadEndpoint.h"

#include "RequestFields.h"
#include "Secrets.h"
#include "SessionCheck.h"
#include "StampBook.h"
#include "StrictJson.h"
#include "UploadDataModel.h"
#include "storage/AccountRepository.h"
#include "storage/CollectionRepository.h"
#include "storage/EnergyLedger.h"
#include "storage/ProgressRepository.h"

#include <algorithm>
#include <set>

namespace floe {

namespace {

// Room for the largest unsigned 64-bit number, which has 20 digits.
constexpr std::size_t TIME_STAMP_DIGITS = 20;
constexpr std::int64_t LAST_ROLE = 4;

ApiReply BadData(const std::string& why) { return ApiReply::Fail(ResultCode::BAD_DATA, "data: " + why); }

// Goes from shape to content: unknown members, then types and lengths, then ranges; the first
// failure ends the read. The eight names in MEMBERS are also the eight that must be present, so an
// accepted record has exactly those.
Result<RunRecord, ApiReply> ReadRecord(const nlohmann::json& item, std::size_t textLimit) {
    static const std::set<std::string> MEMBERS = {"energy", "position", "config",    "energyPosition",
                                                  "op",     "version",  "timeStamp", "roleId"};
    if (!item.is_object()) {
        return BadData("records are objects");
    }
    for (const auto& [key, value] : item.items()) {
        if (!MEMBERS.count(key)) {
            return BadData("unknown member " + key);
        }
    }
    RunRecord record;
    // An absent member and a value that StrictJson does not take as an integer both give false, so
    // one message covers the two.
    const auto integer = [&](const char* key, std::int64_t& out) {
        const auto found = item.find(key);
        const auto value = found == item.end() ? std::nullopt : StrictJson::Integer(*found);
        if (value) {
            out = *value;
        }
        return value.has_value();
    };
    const auto text = [&](const char* key, std::string& out) {
        const auto found = item.find(key);
        // The limit is in bytes, so text outside ASCII reaches it with fewer characters. The
        // string test must come before get_ref, which throws on another type.
        if (found == item.end() || !found->is_string() || found->get_ref<const std::string&>().size() > textLimit) {
            return false;
        }
        out = found->get<std::string>();
        return true;
    };
    if (!integer("energy", record.energy) || !integer("position", record.position) ||
        !integer("roleId", record.roleId)) {
        return BadData("energy, position and roleId are integers");
    }
    if (!text("config", record.config) || !text("energyPosition", record.energyPosition) || !text("op", record.op) ||
        !text("version", record.version) || !text("timeStamp", record.timeStamp)) {
        return BadData("config, energyPosition, op, version and timeStamp are texts of limited length");
    }
    // The empty test is needed because all_of is true for an empty text. Digits only: a sign, a
    // blank or a decimal point is refused.
    if (record.timeStamp.empty() || record.timeStamp.size() > TIME_STAMP_DIGITS ||
        !std::all_of(record.timeStamp.begin(), record.timeStamp.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return BadData("timeStamp is decimal seconds");
    }
    if (record.roleId < 1 || record.roleId > LAST_ROLE) {
        return BadData("roleId is 1 to 4");
    }
    return record;
}

}  // namespace

Result<std::vector<RunRecord>, ApiReply> UploadEndpoint::ReadRecords(const std::string& data,
                                                                     const ServiceContext& context) {
    std::vector<RunRecord> records;
    // An upload without records is not an error: Handle goes on with nothing to add and still
    // fills in the model.
    if (data.empty()) {
        return records;
    }
    const auto parsed = StrictJson::Parse(data);
    if (!parsed || !parsed->is_array()) {
        return BadData("not a JSON list of run records");
    }
    // Tested before the loop, so a list that is too long is refused without reading a single
    // record.
    if (parsed->size() > context.config.limits.uploadRecords) {
        return ApiReply::Fail(ResultCode::TOO_MANY_RECORDS,
                              "at most " + std::to_string(context.config.limits.uploadRecords) + " records per upload");
    }
    for (const auto& item : *parsed) {
        auto read = ReadRecord(item, context.config.limits.recordTextBytes);
        if (!read) {
            return read.Fault();
        }
        RunRecord record = std::move(*read);
        // RunRules::Check needs the level's columns and stars, so the lookup comes first. Handle
        // relies on it too: it looks the level up again and uses the result without a null test.
        const LevelFacts* level = context.levels.Find(record.config);
        if (!level) {
            return ApiReply::Fail(ResultCode::UNKNOWN_LEVEL, "no level " + record.config + " on this server");
        }
        // One bad verdict refuses the whole list, including records already read. The break for OK
        // leaves only the switch, and the record is then kept.
        switch (RunRules::Check(record, *level)) {
            case RunVerdict::NEGATIVE_ENERGY:
                return ApiReply::Fail(ResultCode::NEGATIVE_ENERGY, "a record has negative energy");
            case RunVerdict::TOO_MUCH_ENERGY:
                return ApiReply::Fail(ResultCode::TOO_MUCH_ENERGY,
                                      "a record has more energy than level " + record.config + " holds");
            case RunVerdict::BEYOND_LEVEL:
                return ApiReply::Fail(ResultCode::BEYOND_LEVEL,
                                      "a record's position lies outside level " + record.config);
            case RunVerdict::OK: break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

ApiReply UploadEndpoint::Handle(const ApiRequest& request) {
    const std::string* data = request.Field("data");
    if (!data) {
        return RequestFields::Missing("data");
    }
    auto read = ReadRecords(*data, context);
    if (!read) {
        return read.Fault();
    }
    const auto records = std::move(*read);
    std::vector<std::string> keys;
    for (const auto& record : records) {
        // The separator keeps the field borders in the hash. Without it, timeStamp "1" with config
        // "2a" and timeStamp "12" with config "a" would both begin "12a" and could share a key.
        // keys[i] belongs to records[i].
        keys.push_back(Secrets::Sha256Hex(record.timeStamp + '\x1f' + record.config + '\x1f' + record.op));
    }

    return context.ModelInTransaction<Http::UploadDataModel>(TransactionKind::WRITE, [&](SqlConnection& db,
                                                                                         Http::UploadDataModel& model) {
        const auto account = SessionCheck::SignedInAccount(request, db, context.config);
        if (!account) {
            return account.Fault();
        }
        const std::int64_t uid = account->id;
        const std::int64_t now = request.Now();
        std::int64_t gained = 0;
        std::int64_t bonus = 0;
        std::int64_t runs = 0;
        std::int64_t clears = 0;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const RunRecord& record = records[i];
            // The set stops a repeat inside this upload before the database is asked; AcceptRun
            // decides on the rest. A skipped record must add nothing to the sums and counters
            // below.
            if (!seen.insert(keys[i]).second || !ProgressRepository::AcceptRun(db, uid, keys[i], record, now)) {
                continue;
            }
            const LevelFacts& level = *context.levels.Find(record.config);
            const bool clear = RunRules::IsClear(record.position, level);
            ProgressRepository::RecordAttempt(db, uid, record.config, RunRules::Percent(record.position, level), clear);
            gained += record.energy;
            // Rounded down for each record, not once for the sum: at 10 percent, three records of
            // 5 energy give 0 each, where their sum of 15 would give 1.
            bonus += RunRules::Bonus(record.energy, record.roleId, context.config.uploadBonus);
            ++runs;
            clears += clear ? 1 : 0;
        }
        if (runs > 0) {
            AccountRepository::AddRuns(db, uid, runs, clears);
        }
        // Called even when the sum is 0, because its result is the energy the reply reports.
        const std::int64_t energy = EnergyLedger::Add(db, uid, gained + bonus);
        // A deathRoleId of 0 or less switches this off. The account is loaded again because the
        // one from the session check was read before AddRuns. Runs less clears are the deaths: 12
        // runs with 5 clears make 7.
        if (context.config.deathRoleId > 0) {
            const auto account = AccountRepository::Load(db, uid);
            if (account && account->runs - account->clears >= context.config.deathRoleDeaths) {
                CollectionRepository::GrantRole(db, uid, context.config.deathRoleId, now);
            }
        }
        model.energy = energy;
        model.totalEnergy = std::to_string(EnergyLedger::WorldTotal(db));
        model.stamps = StampBook::AwardEarned(db, context.config.stamps, uid, now);
        model.energyExtra = RequestFields::Cap32(bonus);
        return ApiReply::Ok();
    });
}

}  // namespace floe
