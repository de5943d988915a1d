#pragma once
// The single reaction to a shortage of exp, Quarn or items. The shop and the in-battle boards it
// opens are not built yet: a shortage opens nothing.
enum class TypePlayerNeed : int { exp = 0, quarn = 1, item = 2 };

class PlayerNeed {
 public:
  static void PNeed(TypePlayerNeed /*need*/) {}
};
