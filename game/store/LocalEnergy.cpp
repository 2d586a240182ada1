#include "LocalEnergy.h"

#include "MD51.h"

namespace floe {

std::string LocalEnergy::CheckValue() const {
    return MD51::MD5String(std::to_string(gainNumber) + config + energyPosition + op + prefix);
}

RecordJson::Json LocalEnergy::ToJson() const {
    RecordJson::Json j;
    j["timeStamp"] = timeStamp;
    j["gainNumber"] = gainNumber;
    j["position"] = position;
    j["isSend"] = isSend;
    j["uid"] = RecordJson::Text(uid);
    j["config"] = config;
    j["energyPosition"] = energyPosition;
    j["op"] = op;
    j["md5"] = md5;
    j["prefix"] = prefix;
    j["version"] = version;
    return j;
}

std::optional<LocalEnergy> LocalEnergy::FromJson(const RecordJson::Json& j) {
    if (!j.is_object()) return std::nullopt;
    LocalEnergy r;
    bool ok = RecordJson::Read(j, "timeStamp", r.timeStamp) && RecordJson::Read(j, "gainNumber", r.gainNumber) &&
              RecordJson::Read(j, "position", r.position) && RecordJson::Read(j, "isSend", r.isSend) &&
              RecordJson::Read(j, "uid", r.uid) && RecordJson::Read(j, "config", r.config) &&
              RecordJson::Read(j, "energyPosition", r.energyPosition) && RecordJson::Read(j, "op", r.op) &&
              RecordJson::Read(j, "md5", r.md5) && RecordJson::Read(j, "prefix", r.prefix) &&
              RecordJson::Read(j, "version", r.version);
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace floe
