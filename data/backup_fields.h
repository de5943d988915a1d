#pragma once
// The backup record's fields, each read and written by the subsystem that keeps it. The record
// (UserBackUp), its JSON form and its restore checks belong to the player data; each subsystem
// that keeps part of the player's progress registers how its fields are read from its stores into
// a record and written back from one, under the part of the record it fills:
//   namespace { const BackupFields kHeroFields(BackupPart::Heroes, &ReadHeroes, &WriteHeroes); }
// and what it puts back once a restore has been applied (timers and counters that must not carry
// over):
//   namespace { const RestoreFollowUp kGiftsAfterRestore("rewards", &AfterRestore); }
// Each game folder keeps them with its stores; the game library is linked whole (see
// CMakeLists.txt), so every such object is built before main even though nothing refers to it.
// Static initialisation or the main thread only.
#include "data/cloud_records.h"

/// The record's parts, in the order a restore writes them back.
enum class BackupPart : int {
  Currencies = 1,  // Quarn, exp, the highest unlocked map (the star lists' length), VIP level
  VipTime,         // whole days of VIP left
  Stars,           // the three star lists
  CannonLevels,    // stored shop levels of cannon kinds 1 to 10
  Heroes,          // heroes 1 to 6
  Items,           // battle items 1 to 8
  RatePrompt,      // the rate prompt's map
};

class BackupFields {
 public:
  using Read = void (*)(UserBackUp& record);
  using Write = void (*)(const UserBackUp& record);
  /// Registers the reading and writing of one part; a second registration of a part replaces
  /// the first.
  BackupFields(BackupPart part, Read read, Write write);

  /// Fills every registered part of the record from the local stores.
  static void ReadAll(UserBackUp& record);
  /// Fills one part (nothing when it is not registered).
  static void ReadPart(BackupPart part, UserBackUp& record);
  /// Writes every registered part of the record back to the local stores, in the parts' order.
  /// The caller holds the storage transaction.
  static void WriteAll(const UserBackUp& record);
};

/// The kind of restore that has been applied.
enum class RestoreKind : int {
  Board = 0,         // the cloud backup board's Restore
  FirstInstall = 1,  // the offer to restore on a first install
};

class RestoreFollowUp {
 public:
  using Fn = void (*)(RestoreKind kind);
  /// Registers fn under name (a literal: it is kept, not copied); the follow-ups run in the order
  /// of their names. A second registration under the same name replaces the first.
  RestoreFollowUp(const char* name, Fn fn);

  /// Runs every registered follow-up, after the record has been applied and inside the restore's
  /// storage transaction.
  static void RunAll(RestoreKind kind);
};
