#include "cannons/data_item.h"

#include <string>

#include "engine/storage.h"

namespace {
std::string Key(int index) { return "NumberItemThis" + std::to_string(index); }
}  // namespace

int Data_Item::GetNumberItem(int index) {
  const int def = index == 1 ? 6 : index == 2 ? 2 : 1;
  return engine::Storage::GetInt(Key(index), def);
}

void Data_Item::SetNumberItem(int index, int count) { engine::Storage::SetInt(Key(index), count); }
