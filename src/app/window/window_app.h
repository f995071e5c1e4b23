#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/inspect/widget_shots.h"
#include "app/window/window_host.h"
#include "app/window/window_renderer.h"
#include "app/window_model/focus_pause.h"
#include "app/window_model/player_settings.h"
#include "assembly/battle_scene.h"
#include "autoplay/autoplayer.h"
#include "autoplay/card_picker.h"
#include "autoplay/menu_linger.h"
#include "autoplay/shop_buyer.h"
#include "autoplay/tutorial_walker.h"
#include "platform/base/game_time.h"

struct SDL_Window;
union SDL_Event;

namespace ck {

class AppServices;
class MixerDevice;
class Scene;
class WindowInput;
class WindowRenderer;

// The game in a window: SDL2 with an OpenGL 3.3 core context on the desktop and an
// OpenGL ES 3.0 (WebGL2) one in the browser (gl_api.h), mouse and touch, stepping the scene in real time and drawing
// the world through the main camera, the canvases over it and the ad overlay over everything, and playing the scene's
// sounds through the mixer. In the background (focus lost, minimised) a run pauses under the pause menu, the sound
// stops, and a minimised window draws nothing. Escape and the Back key go back a screen (BackNavigation).
class WindowApp {
 public:
  // The name --screenshot-of takes for the ad's overlay, which is no widget.
  static constexpr const char* kAdShot = "Ad";

  // With --autoplay the built-in player plays, for a person to watch.
  WindowApp(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services);
  ~WindowApp();
  int Run();

 private:
  bool Open();
  bool CreateWindowAndContext(bool multisample);
  void OpenSound();
  void Loop();
  WindowHost::FrameEnd Frame();
  void Finish();
  // False once an event asks to quit.
  bool HandleEvents(WindowInput& input);
  // The built-in player's turn in a run: the tripled reward once per end screen, else
  // whatever the player does (Play closes a finished ad first).
  void PlayerAndAds();
  nlohmann::json AdState(glm::vec2 screen) const;
  void WindowEvent(const SDL_Event& event);
  // The app or page went to the background (false) or came back (true).
  void PageShown(bool shown);
  // What the page keeps the screen on for and offers installing on (WindowHost).
  void TellPage();
  void Step(Seconds frame);
  // Writes the screenshots (and their widget trees) that are due by now.
  void TakeDueScreenshots(Seconds played, int width, int height);
  // The frame just drawn, top row first.
  static std::vector<std::uint8_t> ReadFrame(int width, int height);
  void WriteShot(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels);
  // Tells apart the menus shown (0 for the run alone), and the earnings inside the end screen.
  std::uint64_t ShownScreens() const;
  void Play(Seconds frame);
  static Seconds Elapsed(unsigned long long fromTicks, unsigned long long toTicks);
  void Close();

  const Options& options_;
  Scene& scene_;
  const BattleScene& battle_;
  AppServices& services_;
  std::unique_ptr<Autoplayer> player_;
  std::unique_ptr<TutorialWalker> tutorial_;
  std::unique_ptr<ShopBuyer> shopper_;  // with --autoplay and --shop
  std::unique_ptr<CardPicker> cards_;   // with --autoplay: level-ups and bonus offers, as headless
  MenuLinger linger_;
  bool hudWasShown_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;             // SDL_GLContext
  std::unique_ptr<MixerDevice> sound_;  // null when no audio device opened
  PlayerSettings settings_;
  FocusPause focusPause_;
  bool minimised_ = false;
  bool tripleTried_ = false;                                  // on the end screen that shows
  std::vector<std::pair<Seconds, std::string>> screenshots_;  // by time, earliest last
  WidgetShots widgetShots_;
  std::vector<std::string> adShots_;  // pictures due once an ad's overlay has shown a moment
  Seconds adShownFor_;
  Seconds lastShotCheck_;
  std::unique_ptr<WindowInput> input_;        // while the frames run
  std::unique_ptr<WindowRenderer> renderer_;  // while the frames run (needs the context)
  // The frame times of the last half second, for the readout.
  struct FrameTimeSums {
    Seconds frames, game, paint, draw;
    int count = 0;
    void Add(Seconds frame, Seconds stepped, Seconds painted, Seconds drawn) {
      frames = frames + frame;
      game = game + stepped;
      paint = paint + painted;
      draw = draw + drawn;
      ++count;
    }
    bool Ready() const { return frames.value >= 0.5 && count > 0; }
    WindowRenderer::FrameTimes Take() {
      const double n = count;
      const WindowRenderer::FrameTimes times{n / frames.value, game.value * 1000.0 / n, paint.value * 1000.0 / n,
                                             (draw.value - paint.value) * 1000.0 / n};
      *this = {};
      return times;
    }
  };
  FrameTimeSums times_;
  unsigned long long start_ = 0;  // performance counter ticks
  unsigned long long last_ = 0;
  long long frames_ = 0;
};

}  // namespace ck
