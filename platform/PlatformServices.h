#pragma once

namespace anvil {

class AdNetwork;
class AudioManager;
class AudioMixer;
class DeviceClock;
class GameServices;
class InAppPurchases;
class Localization;
class LocalNotifications;
class NativeDialogs;
class OverlayQueue;
class PreferenceStore;
class Random;
class RatingPrompt;
class ServiceQueue;
class VideoAds;

// The platform services a game scene works with, one instance of each, owned by whoever runs
// the game (the front end, or a test) and handed to the scene builder. Components keep the
// pointers they need; none of them is optional in a running game.
struct PlatformServices {
  PreferenceStore* preferences = nullptr;
  Localization* localization = nullptr;
  AudioManager* audio = nullptr;
  AudioMixer* mixer = nullptr;
  GameServices* gameServices = nullptr;
  NativeDialogs* dialogs = nullptr;
  DeviceClock* clock = nullptr;
  Random* random = nullptr;
  // Where service completions wait for the game's thread, and what the local services show.
  ServiceQueue* completions = nullptr;
  OverlayQueue* overlays = nullptr;
  LocalNotifications* notifications = nullptr;
  // The store that sells gold and runes; the two ad services and the store's rating prompt.
  InAppPurchases* store = nullptr;
  AdNetwork* ads = nullptr;
  VideoAds* videoAds = nullptr;
  RatingPrompt* ratingPrompt = nullptr;
};

}  // namespace anvil
