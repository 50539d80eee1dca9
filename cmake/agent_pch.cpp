// Gives the agent's precompiled header a unit to be built with.
