#pragma once
// The star-total gifts: each gift is received once the player's total stars reach its condition.

class GiftStar_Controller {
 public:
  /// Marks the gifts whose conditions the total stars already reach as received; grants nothing.
  /// The gift conditions come with the star-gift board; until it exists there is nothing to mark.
  static void CheckStarSetGiftOK();
};
