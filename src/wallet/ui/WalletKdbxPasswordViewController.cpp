#include "WalletKdbxPasswordViewController.h"

#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <cstdio>
#include <filesystem>

namespace pk {

namespace {

// Runs `work` on a worker thread and hands its result to `then` on the application's thread,
// unless `receiver` is gone by then.
template <class Work, class Then> void offMainThread(QObject* receiver, Work work, Then then) {
    QThreadPool::globalInstance()->start(
        [work = std::move(work), then = std::move(then), target = QPointer<QObject>(receiver)]() mutable {
            auto result = work();
            if (auto* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [target, then = std::move(then), result = std::move(result)]() mutable {
                        if (target) then(std::move(result));
                    },
                    Qt::QueuedConnection);
        });
}

std::string text(const char* key) { return Strings::tr("common", key); }

}  // namespace

WalletKdbxPasswordViewController::WalletKdbxPasswordViewController(QObject* parent)
    : WalletKdbxPasswordViewController(AppContext::require("WalletKdbxPasswordViewController"), parent) {}

WalletKdbxPasswordViewController::WalletKdbxPasswordViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), exporting_(doc_.kdbxExporting),
      path_(doc_.kdbxPath) {}

WalletKdbxPasswordViewController::~WalletKdbxPasswordViewController() { lifetime_.end(); }

QString WalletKdbxPasswordViewController::title() const {
    return walletText(exporting_ ? "Export to KeePass" : "Import from KeePass");
}

QString WalletKdbxPasswordViewController::fileName() const {
    return qs(std::filesystem::path(path_).filename().string());
}

QString WalletKdbxPasswordViewController::message() const {
    return walletText(exporting_ ? "Choose a password for the KeePass file. It protects every item, "
                                   "password and picture of the wallet."
                                 : "Enter the password of the KeePass file.");
}

QStringList WalletKdbxPasswordViewController::ciphers() const { return {"AES-256", "ChaCha20"}; }

void WalletKdbxPasswordViewController::setCipher(int cipher) {
    if (cipher < 0 || cipher > 1 || cipher == cipher_) return;
    cipher_ = cipher;
    emit cipherChanged();
}

void WalletKdbxPasswordViewController::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    emit busyChanged();
}

void WalletKdbxPasswordViewController::alert(const std::string& title, const std::string& message) {
    doc_.context().host.showAlert(Alert{title, message, {text("OK")}});
}

void WalletKdbxPasswordViewController::close() { doc_.context().host.popScreen(true); }

void WalletKdbxPasswordViewController::cancel() {
    if (!busy_) close();
}

void WalletKdbxPasswordViewController::go(const QString& password, const QString& verify) {
    if (busy_) return;
    const std::string pw = password.toStdString();
    if (!exporting_) {
        startImport(pw);
        return;
    }
    if (pw.empty()) {
        alert(text("Info"), text("Enter a password for the KeePass file."));
        return;
    }
    if (password != verify) {
        emit fieldsCleared();
        alert(text("Info"), text("The passwords do not match. Try again."));
        return;
    }
    startExport(pw);
}

void WalletKdbxPasswordViewController::startExport(const std::string& password) {
    WalletStore& store = doc_.store();
    const auto key = store.currentKey();
    auto wallet = key ? store.load() : std::nullopt;
    if (!wallet) {
        close();
        alert(text("Info"), text("The wallet could not be opened."));
        return;
    }
    setBusy(true);
    const auto cipher = cipher_ == 1 ? KdbxWriter::Cipher::ChaCha20 : KdbxWriter::Cipher::Aes256;
    offMainThread(
        this,
        [target = path_, replace = doc_.kdbxReplace, wallet = std::move(*wallet), folder = store.folder(),
         key = *key, password, cipher] {
            return WalletKdbxFile::exportWallet(target, replace, wallet, folder, key, password, cipher);
        },
        lifetime_.guard([this](WalletKdbxFile::ExportResult r) {
            setBusy(false);
            close();
            switch (r.status) {
            case WalletKdbxFile::ExportStatus::Done:
                alert(text("Export to KeePass"),
                      TextPattern::format("common", "The wallet has been exported to {file}.",
                                          {{"file", fileName().toStdString()}}));
                break;
            case WalletKdbxFile::ExportStatus::PictureUnreadable:
                alert(text("Info"), text("A picture of the wallet cannot be read; nothing was exported."));
                break;
            case WalletKdbxFile::ExportStatus::EncryptionFailed:
                alert(text("Info"), text("The KeePass file could not be encrypted; nothing was exported."));
                break;
            case WalletKdbxFile::ExportStatus::WriteFailed:
                alert(text("Info"), text("The KeePass file cannot be written there."));
                break;
            }
        }));
}

void WalletKdbxPasswordViewController::startImport(const std::string& password) {
    setBusy(true);
    offMainThread(
        this, [path = path_, password] { return WalletKdbxFile::readDatabase(path, password); },
        lifetime_.guard([this](KdbxReader::Result r) { finishImport(std::move(r)); }));
}

void WalletKdbxPasswordViewController::finishImport(KdbxReader::Result r) {
    setBusy(false);
    using F = KdbxReader::Failure;
    if (r.failure == F::WrongPassword) {
        // The screen stays for another try.
        emit fieldsCleared();
        alert(text("Info"), text("Wrong password, or the KeePass file is damaged."));
        return;
    }
    if (r.failure != F::None) {
        close();
        const char* why = "The KeePass file is damaged.";
        switch (r.failure) {
        case F::Unreadable:
            why = "The file cannot be read.";
            break;
        case F::TooLarge:
            why = "The file is too large.";
            break;
        case F::NotKeePass:
            why = "This file is not a KeePass database.";
            break;
        case F::OlderVersion:
            why = "This KeePass file has an older format. Save it in the KDBX 4 format with KeePass first.";
            break;
        case F::Unsupported:
            why = "This KeePass file uses settings the Wallet cannot read.";
            break;
        default:
            break;
        }
        std::fprintf(stderr, "wallet: import: %s\n", r.error.c_str());
        alert(text("Info"), text(why));
        return;
    }
    auto wallet = doc_.store().load();
    const auto added =
        wallet ? WalletKdbxFile::importGroups(doc_.store(), *wallet, r.groups, doc_.context().host.now())
               : std::nullopt;
    close();
    if (!added) {
        doc_.reload();
        alert(text("Info"), text("The wallet could not be saved; nothing was imported."));
        return;
    }
    doc_.wallet() = std::move(wallet);
    alert(text("Import from KeePass"),
          TextPattern::format("common", "{count, plural, one {# item imported.} other {# items imported.}}",
                              {{"count", *added}}));
}

QString WalletKdbxPasswordViewController::tr(const QString& key) const {
    return walletText(key.toUtf8().constData());
}

}  // namespace pk
