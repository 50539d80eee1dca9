/*
 * The name doubles as the view's identity, so a new name removes one view and inserts another,
 * each with the transition, inside a stack that stays.
 */
#include "agent/ui/symbol_replace.hpp"

namespace ui {

View ReplacingSymbol(std::string name, SymbolReplacement replacement) {
  const Transition transition =
      replacement == SymbolReplacement::downUp
          ? Transition::scaled(kSymbolReplacedScale).combined(Transition::opacity())
          : Transition::opacity();
  View symbol = Symbol(name).id(name).transition(transition);
  return ZStack({std::move(symbol)});
}

}  // namespace ui
