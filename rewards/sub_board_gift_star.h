#pragma once
// The star-gift board.

class Sub_BoardGiftStar {
 public:
  /// Forwards to GiftStar_Controller::CheckStarSetGiftOK.
  static void CheckStarSetGiftOK();
};
