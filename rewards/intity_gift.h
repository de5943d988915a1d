#pragma once
// What a victory grants: one gift per star level (exp for the player's pool, Quarn, battle items
// and cards) and the victory record that holds the five of them. Plain values: copying a gift
// copies its items, so a gift kept for later never changes when another one is worked out.

/// A battle item and how many of it.
struct IntityObjItem {
  int index = 0;
  int number = 0;
};

/// A card and how many of it (carried, never granted).
struct IntityObjCard {
  int index = 0;
  int number = 0;
};

/// The gift of one star level; an empty gift has 0 amounts and {0, 0} items and cards.
struct IntityGift {
  IntityGift() = default;
  explicit IntityGift(int exp) : expHerro(exp) {}
  IntityGift(int exp, int quarnAmount) : expHerro(exp), quarn(quarnAmount) {}
  IntityGift(int exp, int quarnAmount, const IntityObjItem& item) : expHerro(exp), quarn(quarnAmount), item1(item) {}

  int expHerro = 0;
  int quarn = 0;
  IntityObjItem item1, item2, item3;
  IntityObjCard card1, card2, card3;
};

/// A victory: the stars won and the gift of each star level (empty above the stars won).
struct IntityGiftVictory {
  /// Five empty gifts, no star.
  IntityGiftVictory() = default;
  explicit IntityGiftVictory(const IntityGift& g1) : numberStarWin(1), giftStar1(g1) {}
  IntityGiftVictory(const IntityGift& g1, const IntityGift& g2) : numberStarWin(2), giftStar1(g1), giftStar2(g2) {}
  IntityGiftVictory(const IntityGift& g1, const IntityGift& g2, const IntityGift& g3)
      : numberStarWin(3), giftStar1(g1), giftStar2(g2), giftStar3(g3) {}
  IntityGiftVictory(const IntityGift& g1, const IntityGift& g2, const IntityGift& g3, const IntityGift& g4)
      : numberStarWin(4), giftStar1(g1), giftStar2(g2), giftStar3(g3), giftStar4(g4) {}
  IntityGiftVictory(const IntityGift& g1, const IntityGift& g2, const IntityGift& g3, const IntityGift& g4,
                    const IntityGift& g5)
      : numberStarWin(5), giftStar1(g1), giftStar2(g2), giftStar3(g3), giftStar4(g4), giftStar5(g5) {}

  /// The gift of star level k (1 to 5); an empty gift for any other k.
  IntityGift GiftOfStar(int k) const {
    switch (k) {
      case 1:
        return giftStar1;
      case 2:
        return giftStar2;
      case 3:
        return giftStar3;
      case 4:
        return giftStar4;
      case 5:
        return giftStar5;
      default:
        return IntityGift();
    }
  }

  int quarnBetting = 0;
  int expHerro = 0;
  int numberStarWin = 0;
  IntityGift giftStar1, giftStar2, giftStar3, giftStar4, giftStar5;
};
