#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr int kMixerChannels = 32;
// A clip counts as over once this close to its end, so float sums of frame times cannot keep a
// source alive for one frame too many.
constexpr double kEndSlack = 1e-6;

// Outside AudioState: clips freed while that state is torn down at exit still read it.
bool deviceOpen = false;
// Whether the mixer can decode Ogg Vorbis; without it only .wav files are looked for, so a missing
// decoder is one log line at Init rather than one per clip.
bool oggDecoder = true;

struct AudioState {
  bool initedSubsystem = false;
  std::string tableRoot;  // asset root the length table was read from
  bool tableLoaded = false;
  std::unordered_map<std::string, float> lengths;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
  std::unordered_set<std::string> reportedMissing;
};

AudioState& A() {
  static AudioState s;
  return s;
}

void LoadLengthTable() {
  AudioState& s = A();
  const std::string root = Assets::Root();
  if (s.tableLoaded && s.tableRoot == root) return;
  // Another root means other data (tests point the assets elsewhere): start over.
  s.clips.clear();
  s.lengths.clear();
  s.reportedMissing.clear();
  s.tableLoaded = true;
  s.tableRoot = root;
  nlohmann::json table;
  if (!Assets::LoadJson("Audio/clips", table)) return;
  if (!table.is_object()) {
    Log("asset Audio/clips: not an object of clip lengths; using the fallback");
    return;
  }
  // A length is a finite number of seconds up to an hour; 1e300 would become an endless float.
  constexpr double kMostSeconds = 3600;
  for (auto it = table.begin(); it != table.end(); ++it) {
    const double seconds = it.value().is_number() ? it.value().get<double>() : -1;
    if (seconds >= 0 && seconds <= kMostSeconds) {
      s.lengths[it.key()] = static_cast<float>(seconds);
    } else {
      Log("asset Audio/clips: the length of " + it.key() + " is not 0 to 3600 seconds; ignored");
    }
  }
}

std::string SoundFile(const std::string& name) {
  if (Assets::FullPath("Audio/" + name, "").empty()) return "";  // refused name, logged once
  for (const char* ext : {".ogg", ".wav"}) {
    if (deviceOpen && !oggDecoder && std::string(ext) == ".ogg") continue;
    std::string path = Assets::FullPath("Audio/" + name, ext);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
  }
  return "";
}

float ChunkSeconds(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(freq);
}

// Decodes the clip's file once a device is open; the lengths never depend on it.
void EnsureLoaded(AudioClip& clip) {
  if (!deviceOpen || clip.chunk || clip.fileTried) return;
  clip.fileTried = true;
  const std::string path = SoundFile(clip.name);
  if (path.empty()) return;
  clip.chunk = Mix_LoadWAV(path.c_str());
  if (!clip.chunk) Log("sound " + clip.name + ": " + Mix_GetError() + "; it stays silent");
}

}  // namespace

// ---- AudioClip / AudioClips ----

AudioClip::~AudioClip() {
  if (chunk && deviceOpen) Mix_FreeChunk(chunk);  // also halts channels playing it
}

std::shared_ptr<AudioClip> AudioClips::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  LoadLengthTable();
  AudioState& s = A();
  if (auto it = s.clips.find(name); it != s.clips.end()) {
    EnsureLoaded(*it->second);
    return it->second;
  }
  if (s.reportedMissing.count(name)) return nullptr;
  auto listed = s.lengths.find(name);
  const bool hasFile = !SoundFile(name).empty();
  if (listed == s.lengths.end() && !hasFile) {
    s.reportedMissing.insert(name);
    LogDebug("sound " + name + ": no length listed and no file; not played");
    return nullptr;
  }
  if (!hasFile)
    LogDebug("sound " + name + ": no file " + Assets::FullPath("Audio/" + name, ".ogg") +
             " (or .wav); it stays silent");
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  EnsureLoaded(*clip);
  clip->length = listed != s.lengths.end() ? listed->second : ChunkSeconds(clip->chunk);
  s.clips[name] = clip;
  return clip;
}

void AudioClips::Clear() {
  AudioState& s = A();
  s.clips.clear();
  s.lengths.clear();
  s.reportedMissing.clear();
  s.tableLoaded = false;
}

// ---- AudioSource ----

double AudioSource::Elapsed() const {
  double t = playedBefore;
  if (playing && !paused) t += Time::unscaledTime - startedAt;
  return t;
}

bool AudioSource::isPlaying() const {
  if (!playing || paused || !clip || clip != playingClip) return false;
  return loop || Elapsed() < static_cast<double>(clip->length) - kEndSlack;
}

bool AudioSource::OwnsChannel() const {
  return channel >= 0 && deviceOpen && playingClip && playingClip->chunk &&
         Mix_GetChunk(channel) == playingClip->chunk && Mix_Playing(channel);
}

void AudioSource::HaltChannel() {
  if (OwnsChannel()) Mix_HaltChannel(channel);
  channel = -1;
}

void AudioSource::Play() {
  HaltChannel();
  playing = paused = false;
  playedBefore = 0;
  if (!clip || !IsActiveAndEnabled()) return;
  playing = true;
  playingClip = clip;
  startedAt = Time::unscaledTime;
  EnsureLoaded(*clip);
  if (deviceOpen && clip->chunk) {
    channel = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(Mathf::Clamp01(volume) * MIX_MAX_VOLUME));
  }
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  playedBefore = Elapsed();
  paused = true;
  if (OwnsChannel()) Mix_Pause(channel);
}

void AudioSource::UnPause() {
  if (!playing || !paused) return;
  paused = false;
  startedAt = Time::unscaledTime;
  if (OwnsChannel()) Mix_Resume(channel);
}

void AudioSource::Stop() {
  HaltChannel();
  playing = paused = false;
  playedBefore = 0;
}

void AudioSource::Update() {
  if (channel < 0) return;
  if (!OwnsChannel()) {
    channel = -1;  // finished, or the mixer gave the channel to another sound
  } else if (!isPlaying() && !paused) {
    HaltChannel();  // over on the game's clock, or the clip was changed
  } else {
    Mix_Volume(channel, static_cast<int>(Mathf::Clamp01(volume) * MIX_MAX_VOLUME));
  }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// ---- Audio ----

bool Audio::Init() {
  AudioState& s = A();
  if (deviceOpen) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log(std::string("audio: ") + SDL_GetError() + "; the game runs silent");
      return false;
    }
    s.initedSubsystem = true;
  }
  oggDecoder = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log(std::string("audio: ") + Mix_GetError() + "; the game runs silent");
    Mix_Quit();
    if (s.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.initedSubsystem = false;
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  deviceOpen = true;
  if (!oggDecoder)
    Log(std::string("audio: no Ogg Vorbis decoder (") + Mix_GetError() + "); only .wav sounds are heard");
  // Clips asked for before the device opened have no sound yet; let them load it.
  for (auto& [name, clip] : s.clips) clip->fileTried = false;
  return true;
}

void Audio::Shutdown() {
  AudioState& s = A();
  if (!deviceOpen) return;
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : s.clips) {
    if (clip->chunk) Mix_FreeChunk(clip->chunk);
    clip->chunk = nullptr;
    clip->fileTried = false;
  }
  Mix_CloseAudio();
  Mix_Quit();
  deviceOpen = false;
  if (s.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.initedSubsystem = false;
}

bool Audio::DeviceOpen() { return deviceOpen; }

}  // namespace engine
