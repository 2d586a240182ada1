/*
 * Digests five fields joined without separators, with gainNumber written in decimal.
 */
#include "LocalEnergy.h"

#include "MD51.h"

namespace floe {

std::string LocalEnergy::CheckValue() const {
    return MD51::MD5String(std::to_string(gainNumber) + config + energyPosition + op + prefix);
}

}  // namespace floe
