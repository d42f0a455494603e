#include "PictureViewController.h"

#include "PrivatePictures.h"
#include "foundation/Strings.h"
#include "platform/PrintPhotoPageRenderer.h"

#include <QPointer>
#include <QUrl>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

std::optional<Bytes> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

struct Pending {
    std::string path;
    PictureViewController::KeyGuardFactory keyGuard;
    std::string privateSource;
};
std::optional<Pending>& pending() {
    static std::optional<Pending> p;
    return p;
}

bool& pendingActionSheet() {
    static bool open = false;
    return open;
}

Pending takePending() {
    Pending p = pending().value_or(Pending{});
    pending().reset();
    return p;
}

enum Action { EmailAction, SaveAction, PrintAction };

}  // namespace

void PictureViewController::setPendingImagePath(const std::string& path, KeyGuardFactory keyGuard,
                                                std::string privateSource) {
    pending() = Pending{path, std::move(keyGuard), std::move(privateSource)};
}

void PictureViewController::setPendingActionSheet(bool open) { pendingActionSheet() = open; }

PictureViewController::PictureViewController(QObject* parent)
    : QObject(parent), ctx_(AppContext::require(kScreenName)) {
    Pending p = takePending();
    imagePath_ = std::move(p.path);
    privateSource_ = std::move(p.privateSource);
    if (p.keyGuard) keyGuard_ = p.keyGuard(ctx_);
    openSheetWhenLoaded_ = std::exchange(pendingActionSheet(), false);
    GuardedScreen::add(kScreenName, this);
}

PictureViewController::PictureViewController(AppContext& context, std::string imagePath,
                                             KeyGuardFactory keyGuard, QObject* parent,
                                             std::string privateSource)
    : QObject(parent), ctx_(context), imagePath_(std::move(imagePath)),
      privateSource_(std::move(privateSource)) {
    if (keyGuard) keyGuard_ = keyGuard(ctx_);
    GuardedScreen::add(kScreenName, this);
}

PictureViewController::~PictureViewController() {
    GuardedScreen::remove(this);
    if (fullImageTimer_) ctx_.host.cancelTimer(fullImageTimer_);
}

QString PictureViewController::title() const { return q(common("Photo")); }

QString PictureViewController::text(const QString& key) const { return q(common(key.toStdString())); }

bool PictureViewController::show(const std::string& path) {
    if (path.empty()) return false;
    const auto data = privateSource_.empty() ? readFile(path) : PrivatePictures::read(privateSource_, path);
    if (!data) return false;
    auto picture = ctx_.host.decodeImage(*data);
    if (!picture || picture->isNull()) return false;
    shown_ = std::move(picture);
    imageSource_ = privateSource_.empty() ? QUrl::fromLocalFile(q(path)).toString()
                                          : PrivatePictures::url(privateSource_, path);
    emit imageChanged();
    return true;
}

void PictureViewController::viewDidLoad() {
    show(imagePath_ + "thumb");
    if (fullImageTimer_) ctx_.host.cancelTimer(fullImageTimer_);
    QPointer<PictureViewController> self(this);
    fullImageTimer_ = ctx_.host.startTimer(kFullImageDelay, false, [self] {
        if (!self) return;
        self->fullImageTimer_ = 0;
        self->loadFullImage();
    });
}

void PictureViewController::loadFullImage() {
    // An unreadable full picture leaves the thumb (if any) in view rather than a black screen.
    show(imagePath_);
    if (std::exchange(openSheetWhenLoaded_, false)) actionButton();
}

void PictureViewController::touchAction() {
    barHidden_ = !barHidden_;
    emit navigationBarChanged();
}

void PictureViewController::actionButton() {
    ActionSheet sheet;
    sheet.cancelButton = common("Cancel");
    sheetActions_ = {EmailAction, SaveAction};
    sheet.otherButtons = {common("Email Photo"), common("Save to Photo Album")};
    if (ctx_.host.printingAvailable()) {
        sheet.otherButtons.push_back(common("Print"));
        sheetActions_.push_back(PrintAction);
    }
    sheetOpen_ = true;
    const int generation = ++sheetGeneration_;
    QPointer<PictureViewController> self(this);
    ctx_.host.showActionSheet(sheet, [self, generation](int index) {
        if (!self || generation != self->sheetGeneration_ || !self->sheetOpen_) return;
        self->sheetOpen_ = false;
        self->sheetAnswered(index);
    });
}

void PictureViewController::sheetAnswered(int index) {
    if (index < 0 || index >= static_cast<int>(sheetActions_.size())) return;  // "Cancel"
    switch (sheetActions_[static_cast<std::size_t>(index)]) {
    case EmailAction:
        emailPhoto();
        break;
    case SaveAction:
        saveToPhotosAlbum();
        break;
    case PrintAction:
        printImage();
        break;
    }
}

void PictureViewController::applicationWillResignActive() {
    if (sheetOpen_) {
        sheetOpen_ = false;
        ++sheetGeneration_;
    }
}

void PictureViewController::emailPhoto() {
    if (!ctx_.host.canSendMail()) {
        showInfoAlert(ctx_.host, common("Info"), common("NoEmail"), common("OK"));
        return;
    }
    if (!shown_) return;
    MailMessage mail;
    mail.attachments.push_back({ctx_.host.encodeJpeg(*shown_, 1.0), "image/jpg", "photo.jpg"});
    ctx_.host.composeMail(mail, [](MailResult) {});
}

void PictureViewController::saveToPhotosAlbum() {
    if (!shown_) return;
    if (ctx_.host.saveImageToAlbum(ctx_.host.encodePng(*shown_))) alertPhotoSaved();
}

void PictureViewController::alertPhotoSaved() {
    showInfoAlert(ctx_.host, common("Info"), common("Photo has been saved."), common("OK"));
}

void PictureViewController::printImage() {
    if (!shown_) return;
    const std::vector<std::string> printers = ctx_.host.printerNames();
    if (printers.empty()) return;
    // A phone-style sheet picks the printer.
    ActionSheet sheet;
    sheet.title = common("Printer");
    sheet.otherButtons = printers;
    sheet.cancelButton = common("Cancel");
    QPointer<PictureViewController> self(this);
    ctx_.host.showActionSheet(sheet, [self, printers](int index) {
        if (!self || !self->shown_ || index < 0 || index >= static_cast<int>(printers.size())) return;
        const std::string& printer = printers[static_cast<std::size_t>(index)];
        if (!self->ctx_.host.printPhoto(self->ctx_.host.encodePng(*self->shown_), printer,
                                        PrintPhotoPageRenderer::kJobName))
            std::fprintf(stderr, "Printing on \"%s\" failed\n", printer.c_str());
    });
}

void PictureViewController::viewWillAppear() {
    if (keyGuard_) keyGuard_->viewWillAppear();
}

void PictureViewController::applicationDidBecomeActive() {
    if (keyGuard_) keyGuard_->applicationDidBecomeActive();
}

void PictureViewController::setNeedSecurityCheck() {
    if (keyGuard_) keyGuard_->setNeedSecurityCheck();
}

}  // namespace pk
