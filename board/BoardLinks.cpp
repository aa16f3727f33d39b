/*
 * Casts the stored component to the grid interface, null if it fails.
 */
#include "board/BoardLinks.h"

#include "board/tiles/IWorldGrid.h"

Grids::IWorldGrid* BoardLinks::worldGrid() const { return dynamic_cast<Grids::IWorldGrid*>(worldGrid_.get()); }
