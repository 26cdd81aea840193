/*
 * Imitates ads with views in the overlay. An ad owns a holder element there, and its timers and
 * routines run on that holder. Load reports after a short delay, and Show then runs Present for
 * the kinds other than banners, which raises the events in order and, for a rewarded video, runs
 * CountDown beside it.
 */
#include "platform/services/local_ads.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace {

constexpr double kLoadSeconds = 0.2;
constexpr int kRewardSeconds = 5;

struct AdSound {
  float volume = 1;
  bool muted = false;
};

// Runs a copy, since a handler may destroy the ad that holds it.
template <typename... Values>
void Raise(std::function<void(Values...)> event, Values... values) {
  if (event) event(values...);
}

class LocalAd final : public Ad {
 public:
  LocalAd(AdKind kind, QString unit_id, AdEvents events, std::shared_ptr<const AdSound> sound)
      : kind_(kind),
        unit_id_(std::move(unit_id)),
        events_(std::move(events)),
        sound_(std::move(sound)),
        holder_(&Scene::Overlay().Instantiate("Prefab/TestAdHolder")) {}

  ~LocalAd() override {
    // The holder may already be gone if the overlay was freed before the ad.
    if (holder_) holder_->Destroy();
  }

  void Load(const AdRequest& request) override {
    // The height is copied, since `request` may no longer exist when the delay ends.
    Runner().After(kLoadSeconds, [this, height = request.banner_height] {
      if (unit_id_.isEmpty()) return Raise(events_.failed_to_load, QString("No ad unit id"));
      // Loading a banner again raises the event again but builds no second banner.
      if (!std::exchange(loaded_, true) && kind_ == AdKind::Banner) {
        Element& banner = holder_->Instantiate("Prefab/TestBanner");
        if (height > 0) banner.SetHeight(height);
        holder_->SendToBack();
      }
      Raise(events_.loaded);
    });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    holder_->SetActive(true);
    // One load pays for one showing: the flag is cleared here, so the next Show needs another
    // Load. Before loading has finished, Show just activates the holder.
    if (kind_ != AdKind::Banner && std::exchange(loaded_, false)) Runner().Run(Present());
  }

  void Hide() override { holder_->SetActive(false); }

 private:
  // Everything that waits runs on the holder, so it ends with the ad.
  Component& Runner() const { return holder_->Ensure<Component>(); }

  Routine Present() {
    holder_->BringToFront();
    Element& view = holder_->Instantiate("Prefab/TestAd");
    view.SetShown("Countdown", kind_ == AdKind::RewardedVideo);
    bool dismissed = false;
    // `dismissed` lives in the routine's own frame, which outlasts the wait below, so the handler
    // may hold a reference to it.
    view["btnAdClose"].SetOnClick(&Runner(), [&dismissed] { dismissed = true; });
    co_await NextFrame();
    Raise(events_.opened);
    co_await NextFrame();
    RunningRoutine countdown =
        kind_ == AdKind::RewardedVideo ? Runner().Run(CountDown(&view)) : RunningRoutine();
    co_await Until([&] { return dismissed; });
    // Closing early ends the countdown before its reward: a view closed after three of the five
    // seconds raises `closed` but not `rewarded`.
    countdown.Stop();
    view.Destroy();
    // Raised last, because the handler may destroy this ad and nothing here may touch it
    // afterwards.
    Raise(events_.closed);
  }

  Routine CountDown(Element* view) {
    Raise(events_.started);
    // Shows 5, 4, 3, 2, 1 with a second after each number, so the reward follows the full count.
    for (int left = kRewardSeconds; left > 0; --left) {
      view->SetText("Countdown", QString::number(left));
      co_await Seconds(1);
    }
    view->SetShown("Countdown", false);
    view->SetShown("Earned", true);
    auto& jingle = view->Ensure<AudioSource>();
    // Read when the sound plays, so a volume set after the ad was created still counts.
    jingle.SetVolume(sound_->volume);
    jingle.SetMuted(sound_->muted);
    jingle.PlayBuiltIn("Sound/coin");
    Raise(events_.rewarded, QString("coins"), 1.0);
  }

  AdKind kind_;
  QString unit_id_;
  AdEvents events_;
  std::shared_ptr<const AdSound> sound_;
  QPointer<Element> holder_;
  bool loaded_ = false;
};

class LocalAds final : public AdsService {
 public:
  void Initialize(const QString& /*app_id*/, std::function<void()> done) override {
    Scene::Defer(std::move(done));
  }
  void SetApplicationVolume(float volume) override { sound_->volume = volume; }
  void SetApplicationMuted(bool muted) override { sound_->muted = muted; }

  std::unique_ptr<Ad> Create(AdKind kind, const QString& unit_id, AdEvents events) override {
    return std::make_unique<LocalAd>(kind, unit_id, std::move(events), sound_);
  }

 private:
  // Shared with the ads, so they can read it even after the service is gone.
  std::shared_ptr<AdSound> sound_ = std::make_shared<AdSound>();
};

}  // namespace

std::shared_ptr<AdsService> MakeLocalAds() { return std::make_shared<LocalAds>(); }

}  // namespace velomar
