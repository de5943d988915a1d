/*
 * Builds the app's service objects in code and wires their parts. The sound tree is a facade
 * pointing to a controller, which points to three channels, each with its own set of audio
 * sources. The button sounds, scene music and fonts are single objects filled with clips or font
 * names. Every builder returns the object it made.
 */
#include "scenes/app_services.h"

#include <string>

#include "app/services/music_scheduler.h"
#include "app/services/sound_service.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "text/font_service.h"

namespace scenes {

namespace {

// Enough one-shot sources for a busy battle: shots, hits and deaths overlap; loops are few.
constexpr int kSingleSources = 16;
constexpr int kLoopSources = 6;

// Puts a channel and its sources on one child object. `Channel` must be a component with an
// `arrAudioSource` list; the list's length is the number of sources the channel has to play on.
template <class Channel>
Channel* AddChannel(engine::GameObject* parent, const std::string& name, int sources, bool loop) {
  auto* obj = engine::World::Get().CreateObject(name, parent);
  auto* channel = obj->AddComponent<Channel>();
  for (int i = 0; i < sources; ++i) {
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->loop = loop;
    channel->arrAudioSource.push_back(src);
  }
  return channel;
}

}  // namespace

engine::GameObject* AddSoundService() {
  auto& world = engine::World::Get();
  // The batch stays open until the controller holds all three channels, so keep new wiring of this
  // tree before EndBatch.
  world.BeginBatch();
  auto* obj = world.CreateObject("Sub_Sound");
  auto* facade = obj->AddComponent<Sub_Sound>();
  auto* controller = obj->AddComponent<SoundInGame::SoundController>();
  facade->soundControlScript = controller;
  controller->soundTrackScript = AddChannel<SoundInGame::SoundTrack>(obj, "SoundTrack", 1, false);
  controller->soundLoopScripts = AddChannel<SoundInGame::SoundLoop>(obj, "SoundLoop", kLoopSources, true);
  controller->soundSingleScript = AddChannel<SoundInGame::SoundSingle>(obj, "SoundSingle", kSingleSources, false);
  world.EndBatch();
  return obj;
}

engine::GameObject* AddButtonSounds() {
  auto* obj = engine::World::Get().CreateObject("GetAudioClip");
  auto* buttons = obj->AddComponent<GetAudioClip>();
  buttons->click = engine::AudioClips::Get("Click");
  buttons->clickNotOk = engine::AudioClips::Get("ClickNotOk");
  return obj;
}

engine::GameObject* AddSceneMusic(const std::string& clip, float delay) {
  auto* obj = engine::World::Get().CreateObject("PlaySoundBackGround");
  auto* music = obj->AddComponent<PlaySoundBackGround>();
  music->timeDelayWhenStart = delay;
  // The music files are seamless loops: the next round starts as the last one ends.
  music->timeDelayMin = music->timeDelayMax = 0;
  // The list is replaced by this one clip, so there is no other music to choose from.
  music->arrClipBG = {engine::AudioClips::Get(clip)};
  return obj;
}

engine::GameObject* AddFontService() {
  auto* obj = engine::World::Get().CreateObject("FontControl");
  auto* fonts = obj->AddComponent<FontControl>();
  const std::string sans = engine::TextMeasure::kDefaultFont;
  // All three entries name the same font, so whichever of them is picked, the text keeps the same
  // typeface.
  fonts->arrFontTMest = {{sans, 0}, {sans, 0}, {sans, 0}};
  fonts->arrFontTPro = {sans};
  return obj;
}

}  // namespace scenes
