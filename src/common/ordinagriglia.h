#pragma once
class StringGrid;

// Reorders the grid's rows, each moved whole ("N." included), by the text of one column, in the
// collation of the operator's locale without regard to case. Rows of equal text keep no
// particular order among themselves.
void OrdinaGriglia(StringGrid& grid, int column);
