// The cannons' and battle items' parts of the cloud backup record: the stored shop levels of
// cannon kinds 1 to 10 and the stock of items 1 to 8.
#include "data/backup_fields.h"

#include "cannons/data_cannon.h"
#include "cannons/data_item.h"

namespace {

constexpr int kBackedUpCannonKinds = 10;
constexpr int kBackedUpItems = 8;

// A kind not yet owned gives its store's default (-1 for kinds 2 to 10).
void ReadCannonLevels(UserBackUp& record) {
  record.lisLevelCannon.clear();
  for (int kind = 1; kind <= kBackedUpCannonKinds; ++kind)
    record.lisLevelCannon.push_back(Sub_DataCannon::GetLevelCannon(kind));
}

// Entry k is kind k + 1.
void WriteCannonLevels(const UserBackUp& record) {
  for (size_t k = 0; k < record.lisLevelCannon.size(); ++k)
    Sub_DataCannon::SetLevelCannon(static_cast<int>(k) + 1, record.lisLevelCannon[k]);
}

void ReadItems(UserBackUp& record) {
  record.lisDataItem.clear();
  for (int item = 1; item <= kBackedUpItems; ++item)
    record.lisDataItem.push_back(DataItemFBase(item, Data_Item::GetNumberItem(item)));
}

// In the record's order; an item the record does not mention keeps its local stock.
void WriteItems(const UserBackUp& record) {
  for (const DataItemFBase& item : record.lisDataItem) Data_Item::SetNumberItem(item.indexItem, item.numberItem);
}

const BackupFields kCannonLevelFields(BackupPart::CannonLevels, &ReadCannonLevels, &WriteCannonLevels);
const BackupFields kItemFields(BackupPart::Items, &ReadItems, &WriteItems);

}  // namespace
