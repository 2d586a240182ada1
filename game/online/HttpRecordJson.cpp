/*
 * Maps the members of each server record to the fields of its struct, and turns a reply text into
 * the JSON object they are read from. ReadReply parses the text first, reads the envelope with the
 * HttpModel overload and then the typed "data" member, if the result has one. The overloads return
 * nothing: a failed read is kept in the reader they all share, and ReadReply asks it once at the
 * end, dropping the half-filled result if it failed.
 */
#include "HttpRecordJson.h"

namespace floe::Http {

void ReadRecord(JsonRecordReader& r, const Json& j, Levels& out) {
    r.Member(j, "level", out.level);
    r.Member(j, "percent", out.percent);
    r.Member(j, "attempt", out.attempt);
    r.Member(j, "clear", out.clear);
}

void ReadRecord(JsonRecordReader& r, const Json& j, StampModel& out) {
    r.Member(j, "modeNumber", out.modeNumber);
    r.Member(j, "number", out.number);
    r.Member(j, "locked", out.locked);
    r.Member(j, "value", out.value);
    r.Member(j, "name", out.name);
    r.Member(j, "time", out.time);
}

void ReadRecord(JsonRecordReader& r, const Json& j, PageModel& out) {
    r.Member(j, "modeNumber", out.modeNumber);
    r.Member(j, "reward", out.reward);
    r.Member(j, "locked", out.locked);
    r.Member(j, "receive", out.receive);
    r.Member(j, "stampNum", out.stampNum);
    r.Member(j, "stamps", out.stamps);
}

void ReadRecord(JsonRecordReader& r, const Json& j, Role& out) { r.Member(j, "id", out.id); }

void ReadRecord(JsonRecordReader& r, const Json& j, AuthModel& out) {
    r.Member(j, "uid", out.uid);
    r.Member(j, "username", out.username);
    r.Member(j, "token", out.token);
    r.Member(j, "rename", out.rename);
    r.Member(j, "countryCode", out.countryCode);
    r.Member(j, "energy", out.energy);
    r.Member(j, "lastShareDate", out.lastShareDate);
    r.Member(j, "shareEnergy", out.shareEnergy);
    r.Member(j, "levels", out.levels);
    r.Member(j, "stamps", out.stamps);
    r.Member(j, "roles", out.roles);
}

void ReadRecord(JsonRecordReader& r, const Json& j, StageGoal& out) {
    r.Member(j, "stage", out.stage);
    r.Member(j, "start", out.start);
    r.Member(j, "end", out.end);
}

void ReadRecord(JsonRecordReader& r, const Json& j, GameInfoModel& out) {
    r.Member(j, "update", out.update);
    r.Member(j, "force", out.force);
    r.Member(j, "uploadUrl", out.uploadUrl);
    r.Member(j, "storeAndroid", out.storeAndroid);
    r.Member(j, "storeIos", out.storeIos);
    r.Member(j, "uploadTip", out.uploadTip);
    r.Member(j, "goalEnergy", out.goalEnergy);
    r.Member(j, "currentEnergy", out.currentEnergy);
    r.Member(j, "ipCountryCode", out.ipCountryCode);
    r.Member(j, "rankCountryCode", out.rankCountryCode);
    r.Member(j, "stageGoal", out.stageGoal);
}

void ReadRecord(JsonRecordReader& r, const Json& j, User& out) {
    r.Member(j, "sort", out.sort);
    r.Member(j, "countryCode", out.countryCode);
    r.Member(j, "energy", out.energy);
    r.Member(j, "percent", out.percent);
    r.Member(j, "uid", out.uid);
    r.Member(j, "name", out.name);
}

// The personal and the country ranking are aliases of this one struct, so this overload reads both
// and a change here affects both.
void ReadRecord(JsonRecordReader& r, const Json& j, RankingModel& out) {
    r.Member(j, "totalPages", out.totalPages);
    r.Member(j, "page", out.page);
    r.Member(j, "user", out.user);
    r.Member(j, "list", out.list);
}

void ReadRecord(JsonRecordReader& r, const Json& j, UploadDataModel& out) {
    r.Member(j, "energy", out.energy);
    r.Member(j, "totalEnergy", out.totalEnergy);
    r.Member(j, "stamps", out.stamps);
    r.Member(j, "tag", out.tag);
    r.Member(j, "energyExtra", out.energyExtra);
}

// The total is "energyTotal" here but "totalEnergy" in the upload reply above; the names belong to
// the server, so the two can't be unified on this side alone. "energyGlobal" goes into a string,
// unlike the two integer energies beside it.
void ReadRecord(JsonRecordReader& r, const Json& j, ShareModel& out) {
    r.Member(j, "energy", out.energy);
    r.Member(j, "energyTotal", out.energyTotal);
    r.Member(j, "energyGlobal", out.energyGlobal);
    r.Member(j, "stamps", out.stamps);
}

void ReadRecord(JsonRecordReader& r, const Json& j, StampRewardModel& out) {
    r.Member(j, "roleId", out.roleId);
    r.Member(j, "energy", out.energy);
    r.Member(j, "shareEnergy", out.shareEnergy);
    r.Member(j, "stamps", out.stamps);
}

// Nothing to read, but the overload gives the rename result's "data" a reader like that of every
// other record.
void ReadRecord(JsonRecordReader&, const Json&, RenameModel&) {}

// "data" is left to ReadReply, because its type differs by request, and the flag is set afterwards
// by the request's reply handler.
void ReadRecord(JsonRecordReader& r, const Json& j, HttpModel& out) {
    r.Member(j, "status", out.status);
    r.Member(j, "code", out.code);
    r.Member(j, "message", out.message);
}

std::optional<Json> ParseReply(const std::optional<std::string>& text) {
    // No text means the request failed or timed out, so there is nothing to parse and no warning
    // is added here.
    if (!text) return std::nullopt;
    // Exceptions are off, so malformed text, the empty string included, comes back as a discarded
    // value instead of throwing.
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Warning("unreadable reply: not JSON");
        return std::nullopt;
    }
    // Valid JSON can still be an array, a number or null; "[1]" parses but has no members to look
    // up, so it is refused here.
    if (!json.is_object()) {
        Log::Warning("unreadable reply: not a JSON object");
        return std::nullopt;
    }
    return json;
}

}  // namespace floe::Http
