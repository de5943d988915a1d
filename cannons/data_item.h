#pragma once
// The player's stored stock of each battle item: local int "NumberItemThis" + the item index.

class Data_Item {
 public:
  /// The owned count; when nothing is stored, 6 for item 1, 2 for item 2 and 1 for any other index
  /// (the starter items of a new player).
  static int GetNumberItem(int index);
  /// Stores the owned count.
  static void SetNumberItem(int index, int count);
};
