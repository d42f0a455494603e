#include "WalletSettingsViewController.h"

#include "app/ui/passcode/PasscodeTimingViewController.h"
#include "app/ui/passcode/PasswordViewController.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"
#include "wallet/WalletKdbxFile.h"

#include <QVariantMap>

#include <filesystem>

namespace pk {

bool WalletKeyChanges::verifyPasscode(const std::string& text, int tag) {
    if (tag == 4 || tag == 10000) return doc_.key().turnOff(text);
    return doc_.key().verify(text) == WalletKey::Verdict::Accepted;
}

bool WalletKeyChanges::canPasscodeChangeFrom(const std::optional<std::string>& oldKey,
                                             const std::string& newKey, const std::string& hint, int tag) {
    if (tag == 3 && !oldKey) return doc_.key().turnOn(newKey, hint);
    if (tag == 5 && oldKey) return doc_.key().change(*oldKey, newKey, hint);
    return false;
}

bool WalletKeyChanges::present(int mode, int tag, std::function<void(bool)> finished) {
    PasscodeRequest r;
    r.mode = mode;
    r.tag = tag;
    r.showCancelButton = true;
    r.hint = mode == PasscodeMode::Check ? doc_.key().hint() : std::string();
    r.delegate = this;
    WalletKey* key = &doc_.key();
    r.lockoutRemaining = [key] { return key->retryWait(); };
    r.finished = std::move(finished);
    PasswordViewController::prepareType(PasswordViewController::KeyType);
    const bool shown = PasscodeCheck::present(doc_.context().host, true, std::move(r));
    if (!shown) PasswordViewController::prepareType(PasswordViewController::PasscodeType);
    return shown;
}

bool WalletKeyChanges::toggle(int tag, std::function<void(bool)> finished) {
    return present(doc_.key().keySet() ? PasscodeMode::Check : PasscodeMode::Set,
                   tag == 4 && !doc_.key().keySet() ? 3 : tag, std::move(finished));
}

bool WalletKeyChanges::change(std::function<void(bool)> finished) {
    return present(PasscodeMode::Change, 5, std::move(finished));
}

WalletSettingsViewController::WalletSettingsViewController(QObject* parent)
    : WalletSettingsViewController(AppContext::require("WalletSettingsViewController"), parent) {}

WalletSettingsViewController::WalletSettingsViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), changes_(doc_),
      passcodeGuard_(context.host, context.settings, context.build.passphrase,
                     "WalletSettingsViewController") {
    passcodeGuard_.setCheckTag(PasscodeTag::WalletSettings);
    keySet_ = doc_.key().keySet();
}

QVariantList WalletSettingsViewController::rows() const {
    QVariantList out;
    auto row = [&](const char* section, const char* title, const QString& detail, bool enabled,
                   const char* action) {
        out.append(QVariantMap{{"section", walletText(section)},
                               {"title", walletText(title)},
                               {"detail", detail},
                               {"enabled", enabled},
                               {"action", action}});
    };
    row("Reset Data", "Reset Wallet Data", {}, true, "resetData");
    row("Reset Data", "Reset Category", {}, true, "resetCategory");
    row("AES Encryption", keySet_ ? "Turn Encryption Off" : "Turn Encryption On", {}, true, "toggle");
    row("AES Encryption", "Change Encryption Key", {}, keySet_, "change");
    if (keySet_)
        row("AES Encryption", "Require Encryption Key",
            PasscodeTimingViewController::graceTitle(
                static_cast<int>(doc_.context().settings.integerForKey(WalletKey::RequireAfterMinutes))),
            true, "require");
    row("KeePass", "Export to KeePass…", {}, true, "kdbxExport");
    row("KeePass", "Import from KeePass…", {}, true, "kdbxImport");
    return out;
}

void WalletSettingsViewController::viewWillAppear() {
    passcodeGuard_.viewWillAppear();
    keySet_ = doc_.key().keySet();
    emit changed();
}

void WalletSettingsViewController::selectAction(const QString& action) {
    auto refresh = [this](bool) {
        keySet_ = doc_.key().keySet();
        emit changed();
    };
    if (action == "resetData") {
        resetWalletData();
    } else if (action == "resetCategory") {
        resetCategory();
    } else if (action == "toggle") {
        changes_.toggle(4, refresh);
    } else if (action == "change" && keySet_) {
        changes_.change(refresh);
    } else if (action == "require" && keySet_) {
        PasscodeTimingViewController::prepareGrace(walletText("Require Encryption Key"),
                                                   WalletKey::RequireAfterMinutes);
        doc_.context().host.pushScreen("PasscodeTimingViewController", true);
    } else if (action == "kdbxExport") {
        unlocked([this] { exportKeePass(); });
    } else if (action == "kdbxImport") {
        unlocked([this] { importKeePass(); });
    }
}

namespace {
// The key check's tag for the KeePass rows.
constexpr int KdbxKeyTag = 8;
const std::vector<std::string> KdbxFilters = {"KeePass databases (*.kdbx)", "All files (*)"};
}  // namespace

void WalletSettingsViewController::unlocked(std::function<void()> then) {
    if (!doc_.key().keySet()) {
        then();
        return;
    }
    // The key check answers later, maybe after the screen left.
    WalletGuard::askOnce(doc_, KdbxKeyTag, lifetime_.guard([then = std::move(then)](bool ok) {
        if (ok) then();
    }));
}

void WalletSettingsViewController::exportKeePass() {
    auto& host = doc_.context().host;
    FileRequest request;
    request.save = true;
    request.title = Strings::tr("common", "Export to KeePass");
    request.suggestedName = "Wallet.kdbx";
    request.nameFilters = KdbxFilters;
    host.chooseFile(request, lifetime_.guard([this, &host](std::optional<std::string> chosen) {
        if (!chosen || chosen->empty()) return;
        std::filesystem::path path(*chosen);
        if (!path.has_extension()) path += ".kdbx";
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(path, ec);
        if (!ec && std::filesystem::exists(status)) {
            if (!std::filesystem::is_regular_file(status)) {
                doc_.info(Strings::tr("common", "The KeePass file cannot be written there."));
                return;
            }
            // The existing file is replaced only when the user says so.
            const Alert replace{Strings::tr("common", "Export to KeePass"),
                                TextPattern::format("common", "“{file}” already exists. Replace it?",
                                                    {{"file", path.filename().string()}}),
                                {Strings::tr("common", "Cancel"), Strings::tr("common", "Replace")}};
            host.showAlert(replace, lifetime_.guard([this, target = path.string()](int index) {
                if (index == 1) openKdbxPassword(true, target, true);
            }));
            return;
        }
        openKdbxPassword(true, path.string(), false);
    }));
}

void WalletSettingsViewController::importKeePass() {
    FileRequest request;
    request.title = Strings::tr("common", "Import from KeePass");
    request.nameFilters = KdbxFilters;
    doc_.context().host.chooseFile(request, lifetime_.guard([this](std::optional<std::string> chosen) {
        if (!chosen || chosen->empty()) return;
        // A file that is no KeePass database is told before any password is asked.
        switch (WalletKdbxFile::probe(*chosen)) {
        case KdbxReader::Failure::None:
            openKdbxPassword(false, *chosen, false);
            break;
        case KdbxReader::Failure::NotKeePass:
            doc_.info(Strings::tr("common", "This file is not a KeePass database."));
            break;
        case KdbxReader::Failure::OlderVersion:
            doc_.info(Strings::tr(
                "common",
                "This KeePass file has an older format. Save it in the KDBX 4 format with KeePass first."));
            break;
        default:
            doc_.info(Strings::tr("common", "The file cannot be read."));
            break;
        }
    }));
}

void WalletSettingsViewController::openKdbxPassword(bool exporting, const std::string& path, bool replace) {
    doc_.kdbxExporting = exporting;
    doc_.kdbxReplace = replace;
    doc_.kdbxPath = path;
    doc_.context().host.pushScreen("WalletKdbxPasswordViewController", true);
}

void WalletSettingsViewController::resetCategory() {
    auto& host = doc_.context().host;
    Alert confirm{Strings::tr("common", "Reset Category"),
                  "",
                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Reset")}};
    host.showAlert(confirm, lifetime_.guard([this, &host](int index) {
        if (index != 1) return;
        // The key check answers later, maybe after the screen left.
        auto reset = lifetime_.guard([this, &host](bool ok) {
            if (!ok) return;
            auto wallet = doc_.store().load();
            if (!wallet || !doc_.store().resetCategories(*wallet)) {
                doc_.info(Strings::tr("common", "The wallet could not be opened."));
                return;
            }
            doc_.wallet() = std::move(wallet);
            host.showAlert(Alert{Strings::tr("common", "Reset Category"),
                                 Strings::tr("common", "The wallet category has been reset successfully."),
                                 {Strings::tr("common", "OK")}});
        });
        if (doc_.key().keySet())
            WalletGuard::askOnce(doc_, 2, reset);
        else
            reset(true);
    }));
}

void WalletSettingsViewController::resetWalletData() {
    auto& host = doc_.context().host;
    Alert confirm{Strings::tr("common", "Remove Notice"),
                  "",
                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Remove")}};
    host.showAlert(confirm, lifetime_.guard([this, &host](int index) {
        if (index != 1) return;
        doc_.store().removeAllData();
        doc_.wallet().reset();
        keySet_ = false;
        emit changed();
        host.showAlert(Alert{Strings::tr("common", "Remove Data"),
                             Strings::tr("common", "The wallet data has been removed successfully."),
                             {Strings::tr("common", "OK")}});
    }));
}

void WalletSettingsViewController::done() { doc_.context().host.popScreen(true); }

QString WalletSettingsViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
