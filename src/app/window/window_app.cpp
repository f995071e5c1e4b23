#include "app/window/window_app.h"

#include <SDL.h>

#include "app/window/gl_api.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/inspect/png_file.h"
#include "app/inspect/widget_tree.h"
#include "app/window/ad_overlay.h"
#include "app/window/mixer_device.h"
#include "app/window/window_host.h"
#include "app/window/window_input.h"
#include "app/window/window_renderer.h"
#include "app/window_model/first_window.h"
#include "crossbow/scrope.h"
#include "flow/back_navigation.h"
#include "flow/tutorial_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/view/pose_history.h"

namespace ck {

namespace {
// A long stall (a dragged window, a breakpoint) must not turn into a burst of physics steps.
constexpr Seconds kMaxFrame{0.1};
// The built-in shopper's pace in the window, so a person can follow each press.
constexpr Seconds kShopPressPause{0.35};

std::vector<std::pair<std::string, std::string>> WidgetsOnly(
    const std::vector<std::pair<std::string, std::string>>& wanted) {
  std::vector<std::pair<std::string, std::string>> widgets;
  for (const auto& entry : wanted) {
    if (entry.first != WindowApp::kAdShot) widgets.push_back(entry);
  }
  return widgets;
}

const char* GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

void ReportGlError() {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  Log::Warning("renderer: OpenGL error " + std::to_string(error) + " in the first frame");
}
}  // namespace

WindowApp::WindowApp(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services)
    : options_(options),
      scene_(scene),
      battle_(battle),
      services_(services),
      settings_(Settings::DefaultFile(), scene, battle),
      focusPause_(battle.navigation),
      widgetShots_(WidgetsOnly(options.screenshotsOf)) {
  for (const auto& [widget, file] : options.screenshotsOf) {
    if (widget == kAdShot) adShots_.push_back(file);
  }
  for (std::size_t i = 0; i < options.screenshots.size(); ++i)
    screenshots_.emplace_back(options.screenshotTimes[i], options.screenshots[i]);
  std::sort(screenshots_.begin(), screenshots_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

WindowApp::~WindowApp() = default;

int WindowApp::Run() {
  if (!Open()) return 2;
  Loop();
  return 0;
}

bool WindowApp::Open() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "crossbow-keep: cannot open a window (" << SDL_GetError()
              << "); to play without one, run: crossbow-keep --headless\n";
    return false;
  }
  // The world is drawn offscreen, multisampled or smoothed there (RenderTarget), and the
  // interface's shapes smooth their own edges: the window needs no samples of its own.
  if (!CreateWindowAndContext(false)) {
    std::cerr << "crossbow-keep: cannot create an OpenGL " << (GlApi::kEs ? "ES " : "") << GlApi::kMajorVersion << "."
              << GlApi::kMinorVersion << " context (" << SDL_GetError()
              << "); to play without a window, run: crossbow-keep --headless\n";
    SDL_Quit();
    return false;
  }
  // vsync: one frame per display refresh; where the driver refuses, the host's pacer sleeps.
  FramePacer& pacer = WindowHost::Pacer();
  pacer.Vsync(SDL_GL_SetSwapInterval(1) == 0);
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) pacer.RefreshRate(mode.refresh_rate);
  scene_.System<PoseHistory>();  // bodies drawn between their physics steps
  // A page is as big as the browser makes it; a desktop window keeps the layout's minimum.
  if (!WindowHost::PageSize())
    SDL_SetWindowMinimumSize(window_, CommandLine::kMinimumWindowWidth, CommandLine::kMinimumWindowHeight);
  Log::Info(std::string("window open (OpenGL ") + GlString(GL_VERSION) + ", " + GlString(GL_RENDERER) + ")");
  settings_.Apply(services_.AppSettings());
  if (options_.showFps) scene_.System<Screen>().ShowsFrameTime(true);
  OpenSound();
  if (options_.autoplay) {
    player_ = std::make_unique<Autoplayer>(scene_, battle_, options_.aimError, options_.seed.value_or(0));
    tutorial_ = std::make_unique<TutorialWalker>(scene_, battle_);
    CardPicker::Policy cardPolicy = CardPicker::Policy::First;
    CardPicker::ParsePolicy(options_.cardPolicy, cardPolicy);  // the command line has checked it
    cards_ = std::make_unique<CardPicker>(scene_, battle_, cardPolicy, options_.seed.value_or(0));
    const std::optional<ShopBuyer::Policy> shopping = ShopBuyer::ParsePolicy(options_.shopPolicy);
    if (shopping && *shopping != ShopBuyer::Policy::None)
      shopper_ = std::make_unique<ShopBuyer>(scene_, battle_, *shopping, options_.seed.value_or(0), kShopPressPause);
  }
  return true;
}

void WindowApp::OpenSound() {
  Audio& audio = scene_.System<Audio>();
  sound_ = MixerDevice::Open();
  if (!sound_) return;
  sound_->Sync(audio);
  audio.UseSink(sound_.get());
}

bool WindowApp::CreateWindowAndContext(bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      GlApi::kEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlApi::kMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlApi::kMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  glm::ivec2 size = FirstWindow::kLandscape;
  if (options_.windowSize) {
    size = {options_.windowSize->first, options_.windowSize->second};
  } else if (const std::optional<glm::ivec2> page = WindowHost::PageSize()) {
    size = *page;
  } else {
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    size = FirstWindow::Size(known ? glm::ivec2(usable.w, usable.h) : glm::ivec2(0),
                             {CommandLine::kMinimumWindowWidth, CommandLine::kMinimumWindowHeight});
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Crossbow Keep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (context_) return true;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

// One frame function for both drivers: the desktop's loop and the browser's animation
// frames (WindowHost). On the desktop this returns after the last frame.
void WindowApp::Loop() {
  input_ = std::make_unique<WindowInput>(scene_, window_);
  // The right mouse button holds the scope up.
  input_->OnSecondaryButton([crossbow = battle_.scrope](bool held) {
    if (crossbow) crossbow->SetAimingBool(held);
  });
  input_->OnBlockedPress([this](glm::vec2 at) {
    if (AdOverlay::CloseButton(glm::vec2(input_->DrawableSize())).Contains(at)) services_.Ads().Close();
  });
  // Over an ad the key is its close button; elsewhere it goes back a screen.
  input_->OnBackKey([this] {
    if (services_.Ads().OverlayShowing()) {
      services_.Ads().Close();
    } else if (battle_.navigation) {
      battle_.navigation->Back();
    }
  });
  renderer_ = std::make_unique<WindowRenderer>();
  WindowHost::SetInspector([this] { return WidgetTree::Describe(scene_).dump(); });
  WindowHost::OnPageShown([this](bool shown) { PageShown(shown); });
  start_ = last_ = SDL_GetPerformanceCounter();
  WindowHost::RunFrames([this] { return Frame(); }, [this] { Finish(); });
}

WindowHost::FrameEnd WindowApp::Frame() {
  if (!HandleEvents(*input_)) return WindowHost::FrameEnd::Quit;
  if (battle_.navigation && battle_.navigation->QuitRequested()) return WindowHost::FrameEnd::Quit;
  // The player's frame-rate cap acts from the next frame on.
  WindowHost::Pacer().Cap(scene_.System<Screen>().FrameRateCap());
  const Uint64 now = SDL_GetPerformanceCounter();
  const Seconds played = Elapsed(start_, now);
  if (options_.quitAt && played >= *options_.quitAt) return WindowHost::FrameEnd::Quit;
  const Seconds frame = Elapsed(last_, now);
  Step(std::min(frame, kMaxFrame));
  last_ = now;
  TellPage();
  if (minimised_) return WindowHost::FrameEnd::Idle;
  const glm::ivec2 drawable = input_->DrawableSize();
  const Uint64 stepped = SDL_GetPerformanceCounter();
  renderer_->FrameTook(frame, Seconds{1.0 / WindowHost::Pacer().RefreshRate()});
  renderer_->Draw(scene_, services_.Ads(), drawable);
  times_.Add(frame, Elapsed(now, stepped), Seconds{renderer_->LastPaintMs() / 1000.0},
             Elapsed(stepped, SDL_GetPerformanceCounter()));
  if (times_.Ready()) renderer_->Times(times_.Take());
  TakeDueScreenshots(played, drawable.x, drawable.y);
  SDL_GL_SwapWindow(window_);
  if (options_.quitAfterShots && screenshots_.empty() && widgetShots_.Done() && adShots_.empty())
    return WindowHost::FrameEnd::Quit;
  ++frames_;
  if (frames_ == 1) ReportGlError();
  if (options_.frames && frames_ >= *options_.frames) return WindowHost::FrameEnd::Quit;
  return WindowHost::FrameEnd::Drawn;
}

// The renderer's GPU objects go before the context.
void WindowApp::Finish() {
  WindowHost::SetInspector(nullptr);
  WindowHost::OnPageShown(nullptr);
  renderer_.reset();
  input_.reset();
  services_.Analytics().FlushEvents();
  Close();
}

bool WindowApp::HandleEvents(WindowInput& input) {
  input.Blocked(services_.Ads().OverlayShowing());
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) WindowEvent(event);
    // A phone sends the app to the background without a window event first.
    if (event.type == SDL_APP_WILLENTERBACKGROUND) PageShown(false);
    running = input.Handle(event) && running;
  }
  input.SyncScreen();
  return running;
}

// Away as a window losing focus is: a run pauses under the pause menu and the sound stops;
// back, the sound comes back and the run waits there for Resume.
void WindowApp::PageShown(bool shown) {
  if (shown)
    focusPause_.ComeBack();
  else
    focusPause_.LeaveWindow();
  if (sound_) sound_->Pause(focusPause_.Away());
  TellPage();
}

void WindowApp::TellPage() {
  if (const BackNavigation* navigation = battle_.navigation.Get())
    WindowHost::ShowPlayState(navigation->RunInPlay(), navigation->StartScreenShown());
}

// Coming back resumes the sound only: the run waits under the pause menu for the player.
void WindowApp::WindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      focusPause_.LeaveWindow();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusPause_.LeaveWindow();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      minimised_ = false;
      focusPause_.ComeBack();
      break;
    default:
      return;
  }
  if (sound_) sound_->Pause(focusPause_.Away());
}

// Read from the frame just drawn, before it is shown: the back buffer holds exactly it.
void WindowApp::TakeDueScreenshots(Seconds played, int width, int height) {
  std::vector<std::string> due = widgetShots_.Due(scene_, played);
  // The ad's overlay is no widget: its pictures are due once it has shown for a moment.
  adShownFor_ = services_.Ads().OverlayShowing() ? adShownFor_ + (played - lastShotCheck_) : Seconds{};
  lastShotCheck_ = played;
  if (adShownFor_ >= WidgetShots::kSettle && !adShots_.empty()) {
    due.insert(due.end(), adShots_.begin(), adShots_.end());
    adShots_.clear();
  }
  while (!screenshots_.empty() && screenshots_.back().first <= played) {
    due.push_back(screenshots_.back().second);
    screenshots_.pop_back();
  }
  if (due.empty()) return;
  const std::vector<std::uint8_t> pixels = ReadFrame(width, height);
  for (const std::string& path : due) WriteShot(path, width, height, pixels);
}

std::vector<std::uint8_t> WindowApp::ReadFrame(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows run bottom-up, a picture's top-down.
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
  return pixels;
}

void WindowApp::WriteShot(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
  if (PngFile::Write(path, width, height, pixels)) Log::Info("screenshot " + path);
  WidgetTree::Write(scene_, path + ".widgets.json", AdState(glm::vec2(width, height)));
}

std::uint64_t WindowApp::ShownScreens() const {
  std::uint64_t shown = battle_.rewardPanel && battle_.rewardPanel->ActiveInHierarchy() ? 1 : 0;
  int bit = 1;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene_)) {
    for (const Transform* screen : canvas->gameObject().transform().Children()) {
      const std::string& name = screen->gameObject().Name();
      // The run's own layers are no menu: the player goes on at once when only they show.
      const bool run = name == "Hud" || name == "Aim" || name == "Tutorial";
      if (bit < 64 && !run && screen->gameObject().ActiveSelf()) shown |= std::uint64_t{1} << bit;
      ++bit;
    }
  }
  return shown;
}

// The built-in player and shopper, with a moment on every new screen for the watcher.
void WindowApp::Play(Seconds frame) {
  if (!player_) return;
  LocalAdMediation& ads = services_.Ads();
  if (ads.OverlayShowing()) {
    if (ads.Closable() && ads.OverlaySecondsLeft() <= Seconds{}) ads.Close();
    return;  // nothing under the overlay can be pressed, in the shop or the run
  }
  // A run that ended (the HUD went away) starts a new stretch of shopping.
  const bool inRun = battle_.hud && battle_.hud->ActiveInHierarchy();
  if (shopper_ && hudWasShown_ && !inRun) shopper_->BetweenRuns();
  hudWasShown_ = inRun;
  if (linger_.Hold(ShownScreens(), frame)) return;
  // The hints ask for gestures of their own; the walker makes them.
  if (battle_.tutorial && battle_.tutorial->InHints()) return;
  if (shopper_ && shopper_->Act()) return;
  PlayerAndAds();
}

// The overlay is drawn over the canvases, outside the widget tree: its kind, time left,
// whether it closes now, and its close button's square (pixels from the bottom-left).
nlohmann::json WindowApp::AdState(glm::vec2 screen) const {
  const LocalAdMediation& ads = services_.Ads();
  if (!ads.OverlayShowing()) return nlohmann::json::object();
  const ScreenRect close = AdOverlay::CloseButton(screen);
  return {{"ad",
           {{"kind", ads.OverlayKind()},
            {"seconds_left", ads.OverlaySecondsLeft().value},
            {"closable", ads.Closable()},
            {"close",
             {std::lround(close.min.x), std::lround(close.min.y), std::lround(close.Size().x),
              std::lround(close.Size().y)}}}}};
}

void WindowApp::Step(Seconds frame) {
  // The player acts once the scene is awake, as headless: a press before the first frame
  // would reach components that have not started (the run's start balance read as 0).
  if (!scene_.Loading()) Play(frame);
  scene_.Step(frame);
  if (tutorial_) tutorial_->Observe();
  settings_.Update(frame);
  if (sound_) sound_->Sync(scene_.System<Audio>());
  services_.Ads().Advance(frame);
  services_.Analytics().Tick(frame);
}

void WindowApp::PlayerAndAds() {
  const bool earnings = battle_.rewardPanel && battle_.rewardPanel->ActiveInHierarchy();
  if (!earnings) tripleTried_ = false;
  if (earnings && !tripleTried_) {
    tripleTried_ = true;
    if (battle_.tripleRewardButton && battle_.tripleRewardButton->gameObject().ActiveInHierarchy()) {
      TutorialWalker::Tap(scene_, *battle_.tripleRewardButton);
      return;
    }
  }
  // A bonus offer is declined when no video is ready, as the headless player does.
  if (cards_->Step()) return;
  player_->Act();
}

Seconds WindowApp::Elapsed(unsigned long long from, unsigned long long to) {
  return Seconds{static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency())};
}

void WindowApp::Close() {
  settings_.Flush();
  scene_.System<Audio>().UseSink(nullptr);
  sound_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace ck
