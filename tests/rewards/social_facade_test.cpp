// The social facade of a build without a social network: every read answers at once that there
// is nothing, so a caller waiting on it goes on.
#include "rewards/sub_face_book.h"

#include <gtest/gtest.h>

namespace {

TEST(SocialFacade, UserAndFriendReadsAnswerAtOnceWithNothing) {
  int answers = 0;
  bool any = true;
  const InfoUser user = Sub_FaceBook::GetInfoUserStatic([&](bool hasAvatar) {
    ++answers;
    any = hasAvatar;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(any);
  EXPECT_TRUE(user.nameUser.empty() && user.avatar.empty() && user.id.empty());
  any = true;
  const LisInfoFriend friends = Sub_FaceBook::GetLisInfoFriendStatic([&](bool hasFriends) {
    ++answers;
    any = hasFriends;
  });
  EXPECT_EQ(answers, 2);
  EXPECT_FALSE(any);
  EXPECT_TRUE(friends.lisInfoUse.empty());
  EXPECT_FALSE(Sub_FaceBook::LoadInfoStatic());
  bool shared = true;
  Sub_FaceBook::ShareFaceBook("https://example.org", [&](bool ok) { shared = ok; });
  EXPECT_FALSE(shared);
}

}  // namespace
