#include "data/backup_fields.h"

#include <cstring>
#include <map>
#include <string_view>
#include <utility>

namespace {

// Built on first use: registrations run during static initialisation, in an order between source
// files that nothing fixes, so the tables cannot be plain namespace-scope objects.
std::map<BackupPart, std::pair<BackupFields::Read, BackupFields::Write>>& Parts() {
  static std::map<BackupPart, std::pair<BackupFields::Read, BackupFields::Write>> parts;
  return parts;
}

std::map<std::string_view, RestoreFollowUp::Fn>& FollowUps() {
  static std::map<std::string_view, RestoreFollowUp::Fn> followUps;
  return followUps;
}

}  // namespace

BackupFields::BackupFields(BackupPart part, Read read, Write write) { Parts()[part] = {read, write}; }

void BackupFields::ReadAll(UserBackUp& record) {
  for (const auto& [part, fns] : Parts())
    if (fns.first) fns.first(record);
}

void BackupFields::ReadPart(BackupPart part, UserBackUp& record) {
  const auto it = Parts().find(part);
  if (it != Parts().end() && it->second.first) it->second.first(record);
}

void BackupFields::WriteAll(const UserBackUp& record) {
  for (const auto& [part, fns] : Parts())
    if (fns.second) fns.second(record);
}

RestoreFollowUp::RestoreFollowUp(const char* name, Fn fn) {
  FollowUps()[std::string_view(name, std::strlen(name))] = fn;
}

void RestoreFollowUp::RunAll(RestoreKind kind) {
  for (const auto& [name, fn] : FollowUps()) fn(kind);
}
