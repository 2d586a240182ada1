// Platform kinds: the ids of level files (1 to 14) and the pool's own pillar ids.
#pragma once

namespace floe {

struct IDS {
    static constexpr int BINGMIAN = 1;         // plain ice pillar
    static constexpr int VARY_BINGMIAN = 2;    // pillar the player raises and lowers
    static constexpr int XUANBING = 3;         // plain ice block
    static constexpr int VARY_XUANBING = 4;    // block the player raises and lowers
    static constexpr int BROKEN_BINGMIAN = 5;  // breaking ice
    static constexpr int BROKEN_XUANBING = 6;
    static constexpr int BINGMIAN_TRAP_BOTTOM = 7;
    static constexpr int XUANBING_TRAP_BOTTOM = 8;
    static constexpr int TRAP_TOP = 9;  // permanent icicle
    static constexpr int CLEARABLE_TRAP_TOP = 10;
    static constexpr int ENERGY = 11;  // star
    static constexpr int END = 12;     // end platform
    static constexpr int VARY_BROKEN_BINGMIAN = 13;
    static constexpr int VARY_BROKEN_XUANBING = 14;

    static constexpr int START = -1;   // start pillar of the pool
    static constexpr int RELIVE = -2;  // relive pillar of the pool

    static constexpr int FIRST_FILE_ID = BINGMIAN;
    static constexpr int LAST_FILE_ID = VARY_BROKEN_XUANBING;
};

}  // namespace floe
