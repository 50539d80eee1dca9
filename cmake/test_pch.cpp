// Gives the test programs' precompiled header a unit to be built with.
