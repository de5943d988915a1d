#pragma once
// The victory board's video gift, as far as the animation relay needs it: the end of its opening
// animation shows and grants the gift. The rest of the gift (its button, the video, the amounts
// drawn when it starts) belongs to the victory board.
#include "engine/handle.h"
#include "engine/object.h"
#include "text/text_in_obj.h"

class GiftVideoWin : public engine::Component {
 public:
  engine::Ref<TextInObj> texQuarn;  // amount texts, each inside a parent shown with it
  engine::Ref<TextInObj> texExp;
  engine::Ref<engine::GameObject> animator;  // the opening animation object
  int quarn = 0;
  int exp = 0;

  /// Hides the animation, writes both amounts into their texts, shows the texts' parents, and adds
  /// the Quarn to the balance and the exp to the exp pool. Grants every time it is called.
  void FinishAnimation();
};
