// The agent's product libraries' precompiled header: the interface layer's face (views, state,
// environment, drawing as data, fonts and the text measurer) and the standard headers it pulls
// in, which two in three of the agent's units read. Only what the interface layer and the rooms
// above it may include: the core and the media room do not read it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "agent/ui/display_list.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"
