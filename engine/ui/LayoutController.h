// Something that sizes or places interface elements (grid layout, content size fitter).
// Refresh brings the layout up to date and does nothing when nothing it depends on changed,
// so anyone about to read sizes (a scroll view measuring its content) may call it first.
#pragma once

namespace floe {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void Refresh() = 0;
};

}  // namespace floe
