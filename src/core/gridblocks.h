#pragma once
// While one of these lives, the blocks of grid rows that are freed are kept for the rows made next
// instead of going back to the system, so a grid refilled in place writes its new rows into the
// memory its old rows held rather than into fresh pages; the blocks still unused go when it ends.
class GridBlockReuse {
public:
    GridBlockReuse();
    ~GridBlockReuse();
    GridBlockReuse(const GridBlockReuse&) = delete;
    GridBlockReuse& operator=(const GridBlockReuse&) = delete;
};
