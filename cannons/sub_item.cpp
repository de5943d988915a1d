#include "cannons/sub_item.h"

#include "cannons/data_item.h"
#include "engine/saturate.h"

void Sub_Item::AddItem(int indexItem, int count) {
  Data_Item::SetNumberItem(indexItem, engine::SaturatingAdd(Data_Item::GetNumberItem(indexItem), count));
}
