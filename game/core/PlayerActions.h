// The player's actions on the column two ahead of the hero: taps raise and lower its
// raisable pieces, a two-finger action defuses its last hazard; each effective action goes
// into the action record (column -> action codes). Also what a landing does to the columns
// ahead (offsets moved, hints put out) and the automatic player's moves. The hero owns one
// and hands it its column.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameController.h"
#include "PieceColumn.h"

namespace floe {

class PlayerActions {
public:
    static constexpr int forewardNum = 2;  // actions act on the column two ahead
    static constexpr int OPERATE_DOWN = 1;
    static constexpr int OPERATE_UP = 2;
    static constexpr int OPERATE_DOUBLE_CLICK = 3;

    // Column -> the action codes made on it, in order.
    using OperationRecord = std::map<int, std::vector<int>>;

    // A tap by the hero standing on `column`: raise (right) or lower (left).
    void PlatformPositionUP(int column, bool isUp);
    void DoubleTap(int column);
    // The automatic player's moves for the hero landed on `column`.
    void AutoPlay(int column);
    // The landing on index - 1 reached column index + 2: its pieces move by their offsets.
    void PlatformHeightChange(int index);
    // The hero is about to land on `index`: its hints go out.
    static void DisableTip(int index);

    const OperationRecord& Operation() const { return operation; }
    // The record as the run record writes it: {5: [2, 2], 9: [3]} is "5=2,2#9=3#".
    static std::string OperationText(const OperationRecord& record);
    // A relive rebuilds the columns from `column` on: their actions are made anew.
    void ForgetFrom(int column);
    void Clear() { operation.clear(); }

private:
    enum class HaloSide { RIGHT, LEFT, BOTH };

    void AddOperation(int column, int code);
    static void ShowHalo(HaloSide side, bool effect);

    OperationRecord operation;
    PieceColumn scratch;
};

}  // namespace floe
