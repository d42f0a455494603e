#include "WalletSessionUi.h"

#include "PrivatePictures.h"
#include "app/ui/passcode/PasswordViewController.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <cstdio>

namespace pk {

namespace {
std::unique_ptr<WalletDocument>& sharedDoc() {
    static std::unique_ptr<WalletDocument> doc;
    return doc;
}

bool presentKeyCheck(WalletDocument& doc, CheckPasscodeDelegate* delegate, int tag,
                     std::function<void(bool)> finished) {
    PasscodeRequest r;
    r.mode = PasscodeMode::Check;
    r.tag = tag;
    r.showCancelButton = true;
    r.hint = doc.key().hint();
    r.delegate = delegate;
    r.finished = std::move(finished);
    WalletKey* key = &doc.key();
    r.lockoutRemaining = [key] { return key->retryWait(); };
    r.help = [key] { key->help(); };
    PasswordViewController::prepareType(PasswordViewController::KeyType);
    const bool shown = PasscodeCheck::present(doc.context().host, true, std::move(r));
    if (!shown) PasswordViewController::prepareType(PasswordViewController::PasscodeType);
    return shown;
}

// Answers a one-off key check.
class OnceDelegate : public CheckPasscodeDelegate {
public:
    explicit OnceDelegate(WalletDocument& doc) : doc_(doc) {}
    bool verifyPasscode(const std::string& text, int) override {
        return doc_.key().verify(text) == WalletKey::Verdict::Accepted;
    }

private:
    WalletDocument& doc_;
};
}  // namespace

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString walletText(const char* key) { return qs(Strings::tr("common", key)); }

int iconNumber(const std::string& iconPath) {
    int n = 0;
    if (std::sscanf(iconPath.c_str(), "icon_wallet_%d", &n) != 1 || n < 1 || n > 60) return 1;
    return n;
}

WalletDocument::WalletDocument(AppContext& context)
    : ctx_(context), store_(context.paths.libraryDir(), context.settings, context.build.passphrase,
                            Resources::path("wallet/wallet_type_info.plist")),
      key_(store_, context.settings, context.host) {}

WalletDocument& WalletDocument::shared(AppContext& context) {
    auto& doc = sharedDoc();
    if (!doc || &doc->ctx_ != &context) doc = std::make_unique<WalletDocument>(context);
    return *doc;
}

void WalletDocument::resetShared() { sharedDoc().reset(); }

bool WalletDocument::reload() {
    wallet_ = store_.load();
    return wallet_.has_value();
}

namespace {
// Preparing a key takes tens of milliseconds of work: it runs on a pool of its own, never on the
// global pool, whose thread Qt's painting waits for.
QThreadPool& keyPreparationPool() {
    // Owned by the application, which waits for its work when it ends.
    static QPointer<QThreadPool> pool;
    if (!pool) pool = new QThreadPool(QCoreApplication::instance());
    return *pool;
}
}  // namespace

bool WalletDocument::prepareKey(QObject* receiver, std::function<void()> ready) {
    const auto key = store_.currentKey();
    if (!key) return false;  // the key screen comes first
    auto job = store_.keyPreparation(*key);
    if (!job) return false;
    keyPreparationPool().start(
        [job = std::move(job), target = QPointer<QObject>(receiver), ready = std::move(ready)] {
            job();
            // `target` is only looked at on the application's thread, where it lives.
            if (auto* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [target, ready] {
                        if (target) ready();
                    },
                    Qt::QueuedConnection);
        });
    return true;
}

bool WalletDocument::save() {
    if (!wallet_ || !store_.save(*wallet_)) {
        info(Strings::tr("common", "The wallet could not be saved."));
        return false;
    }
    return true;
}

void WalletDocument::info(const std::string& message) {
    showInfoAlert(ctx_.host, Strings::tr("common", "Info"), message, Strings::tr("common", "OK"));
}

QString WalletDocument::pictureUrl(const std::string& name) {
    // The reader opens pictures on the picture loader's thread: it holds its own copies of the
    // folder and the key as they are now (a key the session does not know shows nothing).
    const auto key = store_.currentKey();
    PrivatePictures::Reader reader;
    if (key)
        reader = [folder = store_.folder(), key = *key](const std::string& picture) {
            return WalletStore::openPicture(folder, picture, key);
        };
    PrivatePictures::setReader(kPictureSource, std::move(reader));
    return PrivatePictures::url(kPictureSource, name);
}

WalletGuard::WalletGuard(WalletDocument& doc, std::string screenName, bool entry, bool registerScreen)
    : doc_(doc), name_(std::move(screenName)), entry_(entry), registered_(registerScreen) {
    if (registered_) GuardedScreen::add(name_, this);
}

WalletGuard::~WalletGuard() {
    lifetime_.end();
    if (registered_) GuardedScreen::remove(this);
    PasscodeCheck::delegateGone(this);
}

void WalletGuard::viewWillAppear() {
    const bool first = !shownBefore_;
    shownBefore_ = true;
    if (inProgress_) return;  // the key screen is up; its answer decides
    const bool ask = needCheck_ || (first && (entry_ || !WalletSession::key()));
    if (ask && doc_.key().keyRequiredNow()) openCheck();
    needCheck_ = false;
}

void WalletGuard::applicationDidBecomeActive() {
    if (!inProgress_ && doc_.key().keyRequiredNow()) openCheck();
}

bool WalletGuard::verifyPasscode(const std::string& text, int) {
    return doc_.key().verify(text) == WalletKey::Verdict::Accepted;
}

void WalletGuard::openCheck() {
    const LifetimeToken alive = lifetime_.token();
    inProgress_ = presentKeyCheck(doc_, this, PasscodeTag::Check, [this, alive](bool ok) {
        if (!alive.alive()) return;
        inProgress_ = false;
        if (!ok) {
            // "Cancel" (or the application left): the Wallet gives way to the launcher.
            doc_.context().host.popToRootScreen(true);
            return;
        }
        if (onUnlocked) onUnlocked();
    });
}

void WalletGuard::askOnce(WalletDocument& doc, int tag, std::function<void(bool)> done) {
    auto delegate = std::make_shared<OnceDelegate>(doc);
    if (!presentKeyCheck(doc, delegate.get(), tag, [delegate, done](bool ok) {
            if (done) done(ok);
        }))
        if (done) done(false);
}

}  // namespace pk
