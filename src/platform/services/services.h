// The outside services that the app uses, one narrow interface each. Their completions and events
// arrive on the frame loop, never inside the call.
#pragma once

#include <QHash>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

namespace velomar {

enum class AdKind { Banner, Interstitial, RewardedVideo };

// Any of these may be left empty. None is raised after its ad is destroyed.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(QString message)> failed_to_load;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void(QString type, double amount)> rewarded;
  std::function<void()> closed;
  std::function<void()> leaving_application;
};

struct AdRequest {
  QStringList test_devices;
  // For a banner: the height that the layout leaves it at the bottom, or 0 for its own.
  double banner_height = 0;
};

// A banner spans the bottom of the screen and appears once loaded; the others wait for Show.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void Initialize(const QString& app_id, std::function<void()> done) = 0;
  virtual void SetApplicationVolume(float volume) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  virtual std::unique_ptr<Ad> Create(AdKind kind, const QString& unit_id, AdEvents events) = 0;
};

enum class SignInProvider { Google, Twitter, Apple };

struct SignInOptions {
  QString web_client_id;
  bool request_id_token = false;
  bool request_email = false;
  bool game_sign_in = false;
};

// Google gives a token, Twitter a token and a secret, Apple a user id.
struct ProviderLogin {
  QString token;
  QString secret;
  QString user_id;
  // Not empty when the sign-in failed or was cancelled.
  QString error;
};

class SignInService {
 public:
  virtual ~SignInService() = default;
  virtual void SignIn(SignInProvider provider, const SignInOptions& options,
                      std::function<void(ProviderLogin)> done) = 0;
};

struct TaskOutcome {
  bool cancelled = false;
  QStringList errors;

  bool Succeeded() const { return !cancelled && errors.isEmpty(); }
};
using TaskCompletion = std::function<void(TaskOutcome)>;

struct PushMessage {
  QString title;
  QString body;
  QString from;
  QString link;
  QHash<QString, QString> data;
};

struct PushHandlers {
  std::function<void(PushMessage)> message_received;
  std::function<void(QString token)> token_received;
};

class CloudPlatform {
 public:
  virtual ~CloudPlatform() = default;
  virtual void CheckDependencies(TaskCompletion done) = 0;
  // Answers with the cloud user's id, or with an empty text when the credential is refused.
  virtual void SignInWithCredential(SignInProvider provider, const ProviderLogin& login,
                                    std::function<void(QString user_id)> done) = 0;

  virtual void SetPushHandlers(PushHandlers handlers) = 0;
  virtual void SubscribeToTopic(const QString& topic, TaskCompletion done) = 0;
  virtual void RequestPushPermission(TaskCompletion done) = 0;
  virtual bool RegistersTokenOnInit() const = 0;
  virtual void SetRegistersTokenOnInit(bool registers) = 0;
};

struct AnalyticsUser {
  QString id;
  QString sign_up_method;
  std::chrono::minutes inactivity_timeout{};
};

class AnalyticsService {
 public:
  static constexpr char kLoginEvent[] = "login";

  virtual ~AnalyticsService() = default;
  virtual void EnableCollection(const AnalyticsUser& user) = 0;
  virtual void LogEvent(const QString& name) = 0;
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  // `picture_path` may be empty.
  virtual void Share(const QString& text, const QString& picture_path) = 0;
};

struct OutsideServices {
  std::shared_ptr<AdsService> ads;
  std::shared_ptr<SignInService> sign_in;
  std::shared_ptr<CloudPlatform> cloud;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<ShareService> share;
  // Looks up the texts of the views that the platform shows itself.
  std::function<QString(const QString& id)> texts;
};

// Stand-ins that need no account and no internet, and that say so on screen.
OutsideServices MakeLocalServices();

// The services of the running engine.
OutsideServices& Services();

}  // namespace velomar
