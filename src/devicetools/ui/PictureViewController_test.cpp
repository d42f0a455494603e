#include "PictureViewController.h"

#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pk {
namespace {

void writeFile(const std::string& path, const Bytes& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

struct Viewer {
    test::TestContext t;
    std::string path = t.home.path() + "/item1.png";
    Viewer(bool thumb = true, bool full = true) {
        if (thumb) writeFile(path + "thumb", t.host.encodePng(Image{60, 90, {}}));
        if (full) writeFile(path, t.host.encodePng(Image{640, 960, {}}));
        t.host.calls.clear();
    }
};

TEST(PictureViewController, ShowsTheThumbAtOnceAndTheFullPictureAMomentLater) {
    Viewer v;
    PictureViewController c(v.t.ctx, v.path);
    c.viewDidLoad();
    EXPECT_EQ(c.imageWidth(), 60);
    EXPECT_TRUE(c.imageSource().endsWith("item1.pngthumb"));
    v.t.host.advance(PictureViewController::kFullImageDelay);
    EXPECT_EQ(c.imageWidth(), 640);
    EXPECT_EQ(c.imageHeight(), 960);
    EXPECT_TRUE(c.imageSource().endsWith("item1.png"));
    EXPECT_EQ(c.title(), "Photo");

    // Without a thumb the full picture still follows; without either nothing shows.
    Viewer noThumb(false, true);
    PictureViewController d(noThumb.t.ctx, noThumb.path);
    d.viewDidLoad();
    EXPECT_TRUE(d.imageSource().isEmpty());
    noThumb.t.host.advance(0.01);
    EXPECT_EQ(d.imageWidth(), 640);

    Viewer none(false, false);
    PictureViewController e(none.t.ctx, none.path);
    e.viewDidLoad();
    none.t.host.advance(1);
    EXPECT_TRUE(e.imageSource().isEmpty());
    e.actionButton();
    none.t.host.pressSheetButton("Email Photo");
    EXPECT_TRUE(none.t.host.mails.empty());
}

TEST(PictureViewController, ATapTogglesTheNavigationBar) {
    Viewer v;
    PictureViewController c(v.t.ctx, v.path);
    EXPECT_FALSE(c.navigationBarHidden());
    c.touchAction();
    EXPECT_TRUE(c.navigationBarHidden());
    c.touchAction();
    EXPECT_FALSE(c.navigationBarHidden());
}

TEST(PictureViewController, MailsTheShownPictureAsJpeg) {
    Viewer v;
    PictureViewController c(v.t.ctx, v.path);
    c.viewDidLoad();
    v.t.host.advance(0.01);
    c.actionButton();
    ASSERT_EQ(v.t.host.sheets.size(), 1u);
    EXPECT_EQ(v.t.host.sheets.back().sheet.otherButtons,
              (std::vector<std::string>{"Email Photo", "Save to Photo Album"}));
    EXPECT_EQ(v.t.host.sheets.back().sheet.cancelButton, "Cancel");
    v.t.host.pressSheetButton("Email Photo");
    ASSERT_EQ(v.t.host.mails.size(), 1u);
    ASSERT_EQ(v.t.host.mails[0].attachments.size(), 1u);
    const MailAttachment& a = v.t.host.mails[0].attachments[0];
    EXPECT_EQ(a.mimeType, "image/jpg");
    EXPECT_EQ(a.fileName, "photo.jpg");
    EXPECT_EQ(a.data, v.t.host.encodeJpeg(Image{640, 960, {}}, 1.0));
    EXPECT_TRUE(v.t.host.hasCall("encodeJpeg 1"));

    v.t.host.mailAvailable = false;
    c.actionButton();
    v.t.host.pressSheetButton("Email Photo");
    EXPECT_EQ(v.t.host.mails.size(), 1u);
    ASSERT_NE(v.t.host.lastAlert(), nullptr);
    EXPECT_EQ(v.t.host.lastAlert()->alert.title, "Info");
    EXPECT_EQ(v.t.host.lastAlert()->alert.message, Strings::tr("common", "NoEmail"));
    EXPECT_NE(v.t.host.lastAlert()->alert.message, "NoEmail");  // the table has a text for it
}

TEST(PictureViewController, SavingToTheAlbumConfirmsOnlyWhatWasWritten) {
    Viewer v;
    PictureViewController c(v.t.ctx, v.path);
    c.viewDidLoad();
    v.t.host.advance(0.01);
    c.actionButton();
    v.t.host.pressSheetButton("Save to Photo Album");
    ASSERT_EQ(v.t.host.albumImages.size(), 1u);
    ASSERT_NE(v.t.host.lastAlert(), nullptr);
    EXPECT_EQ(v.t.host.lastAlert()->alert.message, "Photo has been saved.");
    EXPECT_EQ(v.t.host.lastAlert()->alert.buttons, std::vector<std::string>{"OK"});

    v.t.host.alerts.clear();
    v.t.host.albumWritable = false;
    c.saveToPhotosAlbum();
    EXPECT_EQ(v.t.host.lastAlert(), nullptr);
}

TEST(PictureViewController, PrintIsOfferedOnlyWithAPrinter) {
    Viewer v;
    v.t.host.printerAvailable = true;
    PictureViewController c(v.t.ctx, v.path);
    c.viewDidLoad();
    v.t.host.advance(0.01);
    c.actionButton();
    EXPECT_EQ(v.t.host.sheets.back().sheet.otherButtons.back(), "Print");
    v.t.host.pressSheetButton("Print");
    ASSERT_EQ(v.t.host.sheets.back().sheet.otherButtons, std::vector<std::string>{"Office Printer"});
    v.t.host.pressSheetButton("Office Printer");
    EXPECT_TRUE(v.t.host.hasCall("printPhoto Office Printer: Pocketkit Photo"));
    ASSERT_EQ(v.t.host.printedImages.size(), 1u);
    EXPECT_EQ(v.t.host.decodeImage(v.t.host.printedImages[0])->width, 640);

    // The application going inactive cancels an open sheet.
    c.actionButton();
    c.applicationWillResignActive();
    v.t.host.pressSheetButton("Print");
    EXPECT_EQ(v.t.host.printedImages.size(), 1u);

    // The host closes the sheet as the application leaves the front: it answers as "Cancel" and
    // nothing is sent, saved or printed.
    c.actionButton();
    const size_t calls = v.t.host.calls.size();
    v.t.host.dismissPresented();
    EXPECT_TRUE(v.t.host.sheets.back().dismissed);
    EXPECT_EQ(std::vector<std::string>(v.t.host.calls.begin() + long(calls), v.t.host.calls.end()),
              std::vector<std::string>{"dismissPresented"});
}

// A stand-in for a tool's key guard: records what the viewer forwards.
struct RecordingGuard : GuardedScreen {
    std::vector<std::string>* log;
    explicit RecordingGuard(std::vector<std::string>* l) : log(l) {}
    void applicationDidBecomeActive() override { log->push_back("active"); }
    void setNeedSecurityCheck() override { log->push_back("need"); }
    void viewWillAppear() override { log->push_back("appear"); }
};

TEST(PictureViewController, ForwardsTheKeyCheckToTheToolsGuard) {
    Viewer v;
    std::vector<std::string> log;
    PictureViewController c(v.t.ctx, v.path,
                            [&log](AppContext&) { return std::make_unique<RecordingGuard>(&log); });
    EXPECT_EQ(GuardedScreen::find(PictureViewController::kScreenName), &c);
    c.viewWillAppear();
    GuardedScreen::find(PictureViewController::kScreenName)->setNeedSecurityCheck();
    GuardedScreen::find(PictureViewController::kScreenName)->applicationDidBecomeActive();
    EXPECT_EQ(log, (std::vector<std::string>{"appear", "need", "active"}));

    // Without a guard the viewer never asks.
    PictureViewController open(v.t.ctx, v.path);
    EXPECT_FALSE(open.hasKeyGuard());
    open.viewWillAppear();
    EXPECT_TRUE(v.t.host.presentedScreens.empty());
}

}  // namespace
}  // namespace pk
