// Gives a precompiled header of the test programs a unit to be built with.
