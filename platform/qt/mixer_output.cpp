#include "platform/qt/mixer_output.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/core/event_log.h"

namespace qf {

namespace {

// The drivers tried in turn when SDL_AUDIODRIVER names none: the sound
// servers, then the sound card itself. SDL's others are left out: sndio and
// OSS print their failures on the terminal and are not how Debian plays.
constexpr const char* kDrivers[] = {"pulseaudio", "pipewire", "alsa"};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints every failure to find a card ("ALSA lib ...") on the
// terminal; the game says in one line of its own that it runs silent. SDL
// brings the library with it; its error handler is set through the already
// loaded copy, so the game needs no ALSA of its own.
void QuietAlsaErrors() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(IgnoreAlsaError);
  }
  dlclose(alsa);
}

}  // namespace

MixerOutput::MixerOutput(std::string driver, int rate, int frameBytes)
    : driver_(std::move(driver)), rate_(rate), frameBytes_(frameBytes) {}

MixerOutput::~MixerOutput() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint64_t MixerOutput::ConvertedBytes(std::uint64_t frames, std::uint32_t rate) const {
  const std::uint64_t converted = (frames * static_cast<std::uint64_t>(rate_) + rate - 1) / rate;
  return converted * static_cast<std::uint64_t>(frameBytes_);
}

std::shared_ptr<MixerOutput> MixerOutput::Shared() {
  static std::weak_ptr<MixerOutput> shared;
  static bool noDevice = false;
  if (std::shared_ptr<MixerOutput> open = shared.lock()) return open;
  if (noDevice) return nullptr;

  // SDL's audio starts its event queue, which would otherwise take over
  // SIGINT and SIGTERM: Ctrl+C and kill must still end the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "青锋擂台");
  QuietAlsaErrors();
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  std::vector<const char*> drivers(std::begin(kDrivers), std::end(kDrivers));
  if (chosen && *chosen) drivers = {chosen};
  std::string failures;
  for (const char* driver : drivers) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(1);
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        auto open = std::shared_ptr<MixerOutput>(
            new MixerOutput(SDL_GetCurrentAudioDriver(), rate, channels * SDL_AUDIO_BITSIZE(format) / 8));
        shared = open;
        return open;
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    failures += std::string(failures.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
  }
  noDevice = true;
  LogSystemEvent("No sound device, the game runs silent (" + failures + ")");
  return nullptr;
}

}  // namespace qf
