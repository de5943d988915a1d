#include "cannons/sub_item.h"

#include "cannons/data_item.h"

void Sub_Item::AddItem(int indexItem, int count) {
  Data_Item::SetNumberItem(indexItem, Data_Item::GetNumberItem(indexItem) + count);
}
