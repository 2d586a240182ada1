/*
 * Turns a column of pieces into plain values for the column rules and puts a rule's result back on
 * the pieces. Both Read overloads refill one shared buffer, so a returned reference shows the new
 * column after the next Read on the same object.
 */
#include "PieceColumn.h"

#include "GameController.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "engine/core/GameObject.h"

namespace floe {

RulesColumn PieceColumn::Of(const std::vector<PlatInfo>& entries) {
    RulesColumn column;
    for (const PlatInfo& e : entries)
        if (ColumnRules::Built(e.platformType, e.isShow))
            column.push_back({e.platformType, e.platformHeight, e.offsetHeight, false});
    return column;
}

RulesColumn& PieceColumn::Read(const PlatformPool& pool, int column) {
    const auto& columns = pool.Platforms();
    if (column < 0 || column >= int(columns.size())) {
        values.clear();
        return values;
    }
    return Read(columns[size_t(column)]);
}

RulesColumn& PieceColumn::Read(const std::vector<Platform*>& pieces) {
    values.clear();
    for (const Platform* p : pieces)
        values.push_back({p->platformType, p->platformHeight, p->offsetHeight, p->preOperation});
    return values;
}

void PieceColumn::Write(const RulesColumn& values, const std::vector<Platform*>& pieces) {
    // Values and pieces are paired by position, so a rule must not reorder or remove entries
    // between Read and Write. A height changed from 1 to 3 gives 2 steps and lifts the piece by 2
    // * platformH.
    for (size_t i = 0; i < values.size() && i < pieces.size(); ++i) {
        Platform& p = *pieces[i];
        if (int steps = values[i].height - p.platformHeight) MoveSteps(p, steps);
        p.platformType = values[i].kind;
        p.preOperation = values[i].pre;
    }
}

void PieceColumn::MoveSteps(Platform& piece, int steps) {
    Transform& t = piece.GetTransform();
    Vec3 at = t.Position();
    at.y += float(steps) * GameController::platformH;
    t.SetPosition(at);
    piece.platformHeight += steps;
}

}  // namespace floe
