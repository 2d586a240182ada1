// Moved to common/; this include stays until every includer names common/Result.h.
#pragma once

#include "common/Result.h"
