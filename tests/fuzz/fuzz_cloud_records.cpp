// Cloud records as they come from the database: a backup, a public player record and a rank record.
// Any text must read as a record or as none; a backup that passes the restore check must restore
// into storage and back up again without a fault.
#include "data/cloud_records.h"
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "engine/storage.h"
#include "rewards/rank.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir();
  const std::optional<std::string> text = fuzz::Text(data, size);
  JsonParse::FromJson<User>(text);
  JsonParse::FromJson<RankItemStruct>(text);
  const std::optional<UserBackUp> backup = JsonParse::FromJson<UserBackUp>(text);
  if (!backup || !DataPlayerFB::IsRestorable(*backup)) return 0;
  engine::Storage::Close();  // memory only: every run starts from an empty save
  if (!DataPlayerFB::SetUpDataRestore(*backup)) __builtin_trap();
  const UserBackUp again = DataPlayerFB::GetUserBackUp();
  JsonParse::ToJson(again);
  return 0;
}
