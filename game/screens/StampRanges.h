// How far the server's stamp numbers are trusted: stamps 1 to 32, pages 1 to 10, rewards of
// no less than 0. What lies outside is logged and left out, so no table is ever read past its
// end with a number the server chose.
#pragma once

#include <vector>

#include "common/PageModel.h"
#include "common/StampModel.h"

namespace floe::StampRanges {

// Leaves out pages and stamps with numbers outside their range; a negative reward becomes 0.
void KeepValidPages(std::vector<Http::PageModel>& pages);
// A won stamp whose page and number are both in range (else logged).
bool ValidWonStamp(const Http::StampModel& stamp);

}  // namespace floe::StampRanges
