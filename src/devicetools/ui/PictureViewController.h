#pragma once
// The full-screen picture viewer that tools open for a stored picture (a Wallet item's photo,
// for one): the picture's small "thumb" copy at once, the full picture a moment later, in a
// zooming view; a tap fades the navigation bar in or out; the action button offers mail, the
// photo album and (where a printer is reachable) printing.
//
// A tool whose pictures are private hands the viewer a key guard before opening it: the viewer
// then asks through that guard when the application comes back to the front while it shows
// and when it appears again, like the tool's own screens do.

#include "app/PasscodeGuard.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pk {

class PictureViewController : public QObject, public GuardedScreen {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    // The shown file's URL ("" when nothing could be read) and its upright size in pixels.
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageChanged)
    Q_PROPERTY(qreal imageWidth READ imageWidth NOTIFY imageChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight NOTIFY imageChanged)
    Q_PROPERTY(bool navigationBarHidden READ navigationBarHidden NOTIFY navigationBarChanged)

public:
    static constexpr const char* kScreenName = "PictureViewController";
    static constexpr double kFullImageDelay = 0.01;
    static constexpr double kBarFadeDuration = 0.3;
    // The picture view's size in points, by orientation.
    static constexpr double kPortraitWidth = 320, kPortraitHeight = 480;

    // What a tool with private pictures supplies: a guard for this viewer (it asks for the
    // tool's key and takes the viewer back to the launcher when the answer was not valid).
    using KeyGuardFactory = std::function<std::unique_ptr<GuardedScreen>(AppContext&)>;

    // The viewer the next screen opens: the full picture's path; its small copy is the same
    // path followed by "thumb". A key guard factory (may be empty) comes with it. With a private
    // source (PrivatePictures), `path` is the picture's name there: it is read through that
    // source's reader and never shown from a file.
    static void setPendingImagePath(const std::string& path, KeyGuardFactory keyGuard = {},
                                    std::string privateSource = {});
    // For demonstrations such as the screenshot tour: the next viewer opens its action sheet
    // once the full picture shows.
    static void setPendingActionSheet(bool open);

    explicit PictureViewController(QObject* parent = nullptr);
    PictureViewController(AppContext& context, std::string imagePath, KeyGuardFactory keyGuard = {},
                          QObject* parent = nullptr, std::string privateSource = {});
    ~PictureViewController() override;

    QString title() const;
    QString imageSource() const { return imageSource_; }
    qreal imageWidth() const { return shown_ ? shown_->width : 0; }
    qreal imageHeight() const { return shown_ ? shown_->height : 0; }
    bool navigationBarHidden() const { return barHidden_; }
    const std::string& imagePath() const { return imagePath_; }
    bool hasKeyGuard() const { return keyGuard_ != nullptr; }

    // Shows the thumb and loads the full picture shortly after.
    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void loadFullImage();
    // A single tap on the picture: the navigation bar fades out or back in.
    Q_INVOKABLE void touchAction();
    Q_INVOKABLE void actionButton();
    Q_INVOKABLE void emailPhoto();
    Q_INVOKABLE void saveToPhotosAlbum();
    Q_INVOKABLE void printImage();
    Q_INVOKABLE void alertPhotoSaved();
    // The application is about to go inactive: an open action sheet counts as cancelled (a
    // button pressed on it afterwards does nothing).
    Q_INVOKABLE void applicationWillResignActive();
    Q_INVOKABLE QString text(const QString& key) const;

    // GuardedScreen: forwarded to the key guard, when there is one.
    Q_INVOKABLE void viewWillAppear() override;
    Q_INVOKABLE void applicationDidBecomeActive() override;
    Q_INVOKABLE void setNeedSecurityCheck() override;

signals:
    void imageChanged();
    void navigationBarChanged();

private:
    bool show(const std::string& path);
    void sheetAnswered(int index);

    AppContext& ctx_;
    std::string imagePath_;
    std::string privateSource_;
    std::unique_ptr<GuardedScreen> keyGuard_;
    std::optional<Image> shown_;
    QString imageSource_;
    bool barHidden_ = false;
    TimerId fullImageTimer_ = 0;
    bool sheetOpen_ = false;
    bool openSheetWhenLoaded_ = false;
    int sheetGeneration_ = 0;
    std::vector<int> sheetActions_;
};

}  // namespace pk
