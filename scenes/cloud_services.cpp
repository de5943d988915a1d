/*
 * Builds the service objects inside one world batch, four in all; the facade and the database
 * wrapper share the first of them.
 */
#include "scenes/cloud_services.h"

#include "data/fbase.h"
#include "data/login_google.h"
#include "data/player_flow.h"
#include "data/sub_achivement.h"
#include "data/sub_fire_base.h"
#include "engine/world.h"

namespace scenes {

void AddCloudServices() {
  auto& world = engine::World::Get();
  world.BeginBatch();
  auto* cloud = world.CreateObject("Sub_FireBase");
  auto* fbase = cloud->AddComponent<MyFirebase::FBase>();
  // The wrapper has to exist before the facade, which takes its pointer here.
  cloud->AddComponent<Sub_FireBase>()->fBaseScript = fbase;
  world.CreateObject("LoginGoogle")->AddComponent<LoginGoogle>();
  world.CreateObject("Sub_Achivement")->AddComponent<Sub_Achivement>();
  world.CreateObject("PlayerFlow")->AddComponent<PlayerFlow>();
  world.EndBatch();
}

}  // namespace scenes
