#include "platform/qt/QtMediaModule.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pk {
namespace {

// The page size the PDF declares, in points.
QSizeF mediaBox(const QByteArray& pdf) {
    const auto m =
        QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

TEST(QtHostPrint, PrintsAPhotoOnOnePageTurnedToItsShape) {
    QString error;
    QtMediaModule* media = QtMediaModule::load(&error);
    ASSERT_TRUE(media) << error.toStdString();
    QTemporaryDir dir;
    struct Case {
        int width, height;
        bool landscape;
    };
    for (const Case c : {Case{400, 200, true}, Case{200, 400, false}}) {
        SCOPED_TRACE(c.landscape);
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(c.landscape ? "wide.pdf" : "tall.pdf");
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(media->printPicture(printer, picture, "Pocketkit Photo"));
        EXPECT_EQ(printer.pageLayout().orientation(),
                  c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(printer.docName(), "Pocketkit Photo");
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
        const QSizeF box = mediaBox(pdf);
        ASSERT_TRUE(box.isValid());
        EXPECT_EQ(box.width() > box.height(), c.landscape);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("none.pdf"));
    EXPECT_FALSE(media->printPicture(printer, QImage(), "Pocketkit Photo"));
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
