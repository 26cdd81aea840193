/*
 * Provides the outside services on the device itself: sign-in through a small form, a cloud that
 * accepts what it is given, analytics written to the debug log, and sharing through the clipboard.
 * Answers go through Scene::Defer, so a caller's handler runs at the start of a later frame and
 * not inside the call. User ids are hashes of what was typed, so signing in again with the same
 * account name gives the same user.
 */
#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/device/devices.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/storage/crypto.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

constexpr double kNoticeSeconds = 2.5;

QString NameOf(SignInProvider provider) {
  // The order must match SignInProvider, whose value is the index.
  constexpr const char* kNames[] = {"Google", "Twitter", "Apple"};
  return kNames[int(provider)];
}

// The same provider and text always give the same id.
QString StableId(SignInProvider provider, const QString& text) {
  constexpr int kIdLength = 28;
  // For Google and "ann" the seed is "Google:ann". Its hash has 64 hex digits, of which the first
  // 28 are kept. The provider in the seed keeps equal names at two providers apart.
  const QByteArray seed = (NameOf(provider) + ':' + text).toUtf8();
  return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().first(kIdLength);
}

class LocalSignIn final : public SignInService {
 public:
  void SignIn(SignInProvider provider, const SignInOptions& /*options*/,
              std::function<void(ProviderLogin)> done) override {
    // One form at a time: a second request gets an error and leaves the open form alone.
    if (Scene::Overlay().Find("TestSignIn") != nullptr) {
      return Scene::Defer([done] { done({.error = "A sign-in is already open"}); });
    }
    Element* view = &Scene::Overlay().Instantiate("Prefab/TestSignIn");
    view->SetText("Provider", NameOf(provider));
    // Holds copies of `view` and `done`, because the buttons call it long after SignIn has
    // returned. The answer copies `done` again, since the form and its handlers may be freed
    // before it runs.
    const auto finish = [view, done](const ProviderLogin& login) {
      view->Destroy();
      Scene::Defer([done, login] { done(login); });
    };
    auto* account = (*view)["InputAccount"].Get<InputField>();
    (*view)["btnSignInCancel"].SetOnClick(account, [finish] { finish({.error = "Cancelled"}); });
    (*view)["btnSignInOK"].SetOnClick(account, [=] {
      const QString name = account->Text().trimmed();
      // A blank name does nothing, so the form stays open.
      if (!name.isEmpty()) finish(LoginOf(provider, StableId(provider, name)));
    });
  }

 private:
  static ProviderLogin LoginOf(SignInProvider provider, const QString& id) {
    if (provider == SignInProvider::Apple) return {.user_id = id};
    // The Twitter secret is derived from the token, so one account gives the same pair at each
    // sign-in, and with it the same cloud id.
    return {.token = id,
            .secret = provider == SignInProvider::Twitter ? StableId(provider, id) : ""};
  }
};

class LocalCloud final : public CloudPlatform {
 public:
  void CheckDependencies(TaskCompletion done) override { Succeed(done); }

  void SignInWithCredential(SignInProvider provider, const ProviderLogin& login,
                            std::function<void(QString)> done) override {
    // A login without a token gives an empty id, which callers read as a refusal.
    const QString id =
        login.token.isEmpty() ? QString() : StableId(provider, login.token + login.secret);
    Scene::Defer([done, id] { done(id); });
  }

  void SetPushHandlers(PushHandlers handlers) override {
    push_ = std::move(handlers);
    Scene::Defer([this] {
      // Checked when the deferred action runs, so a change to the setting made after this call but
      // before then still counts. The token is made once and reused when handlers are set again.
      if (!registers_token_ || !push_.token_received) return;
      // Seeding the secure random source takes a few milliseconds, which the launch need not wait.
      if (push_token_.isEmpty()) push_token_ = Crypto::RandomUuid();
      push_.token_received(push_token_);
    });
  }
  void SubscribeToTopic(const QString& /*topic*/, TaskCompletion done) override { Succeed(done); }
  void RequestPushPermission(TaskCompletion done) override { Succeed(done); }
  bool RegistersTokenOnInit() const override { return registers_token_; }
  void SetRegistersTokenOnInit(bool registers) override { registers_token_ = registers; }

 private:
  static void Succeed(const TaskCompletion& done) {
    // A default TaskOutcome is not cancelled and has no errors, so it counts as success.
    Scene::Defer([done] { done({}); });
  }

  PushHandlers push_;
  QString push_token_;
  bool registers_token_ = true;
};

class LoggedAnalytics final : public AnalyticsService {
 public:
  void EnableCollection(const AnalyticsUser& user) override {
    qDebug() << "Analytics user" << user.id << user.sign_up_method;
  }
  void LogEvent(const QString& name) override { qDebug() << "Analytics event" << name; }
};

class ClipboardShare final : public ShareService {
 public:
  void Share(const QString& text, const QString& picture_path) override {
    auto content = std::make_unique<QMimeData>();
    content->setText(text);
    if (!picture_path.isEmpty()) content->setImageData(QImage(picture_path));
    // The clipboard takes ownership of the content, hence the release.
    QGuiApplication::clipboard()->setMimeData(content.release());

    Element* notice = &Scene::Overlay().Instantiate("Prefab/ShareNotice");
    // The timer runs on the notice itself, so it does not outlive what it destroys.
    notice->Ensure<Component>().After(kNoticeSeconds, [notice] { notice->Destroy(); });
  }
};

}  // namespace

OutsideServices MakeLocalServices() {
  // `texts` stays empty here, and until it is set ServiceTexts leaves its views unchanged.
  return {.ads = MakeLocalAds(),
          .sign_in = std::make_shared<LocalSignIn>(),
          .cloud = std::make_shared<LocalCloud>(),
          .analytics = std::make_shared<LoggedAnalytics>(),
          .share = std::make_shared<ClipboardShare>()};
}

OutsideServices& Services() { return CurrentDevices().services; }

}  // namespace velomar
