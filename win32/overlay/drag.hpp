#pragma once

#include "base/saturating.hpp"
#include "core/geometry.hpp"

namespace trevale {

// A window being dragged: where the cursor and the window were on the screen when the button went down.
struct Drag {
    Point start_cursor;
    Point start_position;

    // Where the window belongs with the cursor at `cursor`.
    Point position_at(Point cursor) const {
        return {saturating_add(start_position.x, saturating_sub(cursor.x, start_cursor.x)),
                saturating_add(start_position.y, saturating_sub(cursor.y, start_cursor.y))};
    }
};

}  // namespace trevale
