// The kinds of pieces as level files number them (1 to 14; 0 is an icicle a two-finger action
// broke), and what each kind does: one table that the game's pieces, its pool and the rules
// model all read.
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

// What a two-finger action does to a piece of the kind.
enum class Defuse {
    NONE,
    SOLIDIFY,  // breaking ice turns solid
    SPRING,    // a trap is sprung
    BREAK,     // a breakable icicle breaks and is gone (kind 0)
};

// Which pictures a copy of the kind sets on its pillar when it is taken from its pool.
enum class PillarLook {
    NONE,    // not a plain-looking pillar
    RANDOM,  // a random top picture and maybe a frozen-in decoration
    PLAIN,   // the first top picture and no decoration
};

struct PieceKind {
    bool standable = false;  // the hero lands on it
    bool raisable = false;   // taps raise and lower it from the start
    bool icicle = false;     // hangs over its step: caps raises, meets the hero in the air
    bool pillar = false;     // a tall pillar: hides a star at or below its top
    bool disguised = false;  // looks solid until the hero comes near
    bool star = false;
    bool end = false;  // the end platform: stood on one step up
    Defuse defuse = Defuse::NONE;
    int pool = 0;  // the pool id its copies are held under
    PillarLook look = PillarLook::NONE;
    int fixedAs = 0;    // the kind it is rebuilt as behind a relive point, no action made
    int defusedAs = 0;  // the kind it is rebuilt as once defused (0: not rebuilt)

    // Kills the hero unless a two-finger action defused it.
    constexpr bool Hazard() const { return defuse != Defuse::NONE; }
    // Taps move it once it was defused (solid ice, a sprung trap).
    constexpr bool MovesDefused() const { return defuse == Defuse::SOLIDIFY || defuse == Defuse::SPRING; }

    // The kind of a level file id; ids outside 0 to 14 are nothing.
    static constexpr const PieceKind& Of(int id);
};

namespace piece_kinds {

constexpr PieceKind Pillar(bool raisable) {
    PieceKind k;
    k.standable = k.pillar = true;
    k.raisable = raisable;
    k.pool = IDS::BINGMIAN;
    k.look = raisable ? PillarLook::PLAIN : PillarLook::RANDOM;
    k.fixedAs = k.defusedAs = IDS::BINGMIAN;
    return k;
}

constexpr PieceKind Block(bool raisable) {
    PieceKind k;
    k.standable = true;
    k.raisable = raisable;
    k.pool = raisable ? IDS::VARY_XUANBING : IDS::XUANBING;
    k.fixedAs = k.defusedAs = IDS::XUANBING;
    return k;
}

constexpr PieceKind BreakingIce(int id, bool disguised) {
    PieceKind k;
    k.standable = true;
    k.disguised = disguised;
    k.defuse = Defuse::SOLIDIFY;
    k.pool = IDS::BROKEN_BINGMIAN;
    k.fixedAs = k.defusedAs = id;
    return k;
}

constexpr PieceKind Trap(bool pillar) {
    PieceKind k;
    k.standable = true;
    k.pillar = pillar;
    k.defuse = Defuse::SPRING;
    k.pool = pillar ? IDS::BINGMIAN_TRAP_BOTTOM : IDS::XUANBING_TRAP_BOTTOM;
    k.fixedAs = k.pool;
    k.defusedAs = pillar ? IDS::VARY_BINGMIAN : IDS::VARY_XUANBING;
    return k;
}

constexpr PieceKind Icicle(bool breakable) {
    PieceKind k;
    k.icicle = true;
    k.defuse = breakable ? Defuse::BREAK : Defuse::NONE;
    k.pool = k.fixedAs = IDS::TRAP_TOP;
    return k;
}

constexpr PieceKind Star() {
    PieceKind k;
    k.star = true;
    k.pool = k.fixedAs = IDS::ENERGY;
    return k;
}

constexpr PieceKind End() {
    PieceKind k;
    k.standable = k.end = true;
    k.pool = k.fixedAs = IDS::END;
    return k;
}

// By level file id, 0 first.
inline constexpr PieceKind TABLE[] = {
    PieceKind{},
    Pillar(false),
    Pillar(true),
    Block(false),
    Block(true),
    BreakingIce(IDS::BROKEN_BINGMIAN, false),
    BreakingIce(IDS::BROKEN_XUANBING, false),
    Trap(true),
    Trap(false),
    Icicle(false),
    Icicle(true),
    Star(),
    End(),
    BreakingIce(IDS::VARY_BROKEN_BINGMIAN, true),
    BreakingIce(IDS::VARY_BROKEN_XUANBING, true),
};
static_assert(sizeof(TABLE) / sizeof(TABLE[0]) == IDS::LAST_FILE_ID + 1);

}  // namespace piece_kinds

constexpr const PieceKind& PieceKind::Of(int id) {
    return id >= 0 && id <= IDS::LAST_FILE_ID ? piece_kinds::TABLE[id] : piece_kinds::TABLE[0];
}

}  // namespace floe
