#pragma once
// The item editor: the icon and name, one input per field by its type (text keyboards, dates
// from the picker below, pictures from the camera or the library), then the memo. "Save" stores
// the item (values of fields the category no longer has are dropped); "Cancel" leaves the record
// as it was and deletes the pictures picked since the editor opened.

#include "WalletSessionUi.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace pk {

class WalletEditItemViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString itemName READ itemName WRITE setItemName NOTIFY changed)
    Q_PROPERTY(int icon READ icon NOTIFY changed)
    // Maps {fieldName, type, text, picture, showClear, keyboard: "text" | "number" | "url" | "email",
    // capitalise}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY changed)
    Q_PROPERTY(int selectedDateRow READ selectedDateRow NOTIFY changed)
    // The picker's day: the selected row's date, else today.
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY changed)
    Q_PROPERTY(int pickerMonth READ pickerMonth NOTIFY changed)
    Q_PROPERTY(int pickerDay READ pickerDay NOTIFY changed)

public:
    static constexpr double kWriteDelay = 0.2;
    static constexpr const char* DeleteMarker = "delete";

    explicit WalletEditItemViewController(QObject* parent = nullptr);
    WalletEditItemViewController(AppContext& context, QObject* parent = nullptr);
    ~WalletEditItemViewController() override;

    QString title() const;
    QString itemName() const { return name_; }
    void setItemName(const QString& name);
    int icon() const;
    QVariantList rows() const;
    QString memo() const { return memo_; }
    void setMemo(const QString& memo);
    int selectedDateRow() const { return dateRow_; }
    double pickerDate() const;  // seconds since 1970
    int pickerYear() const { return pickerPart(0); }
    int pickerMonth() const { return pickerPart(1); }
    int pickerDay() const { return pickerPart(2); }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void setRowText(int row, const QString& text);
    Q_INVOKABLE void selectDateRow(int row);
    // The picker turned (seconds since 1970) while a date row is selected.
    Q_INVOKABLE void dateChanged(double seconds);
    // The wheels turned: local midnight of that day.
    Q_INVOKABLE void datePicked(int year, int month, int day);
    // The clear button of a date or picture row.
    Q_INVOKABLE void clearRow(int row);
    // The picture button: the source sheet.
    Q_INVOKABLE void setImageButtonAction(int row);
    Q_INVOKABLE void iconChange();
    Q_INVOKABLE void rightButton();  // "Save"
    Q_INVOKABLE void leftButton();   // "Cancel"
    // The application is about to go inactive: an open source sheet counts as cancelled.
    Q_INVOKABLE void applicationWillResignActive();
    Q_INVOKABLE QString tr(const QString& text) const;

    // A picked picture for a row: its files are written kWriteDelay later.
    void saveImage(int row, const Image& picture);
    // The size of the "thumb" copy: just covering 320 x 480 (portrait) or 480 x 320.
    static std::pair<int, int> thumbSize(int width, int height);

signals:
    void changed();

private:
    struct Row {
        std::string fieldId, fieldName, type;
        std::string text;
        std::optional<double> date;
        std::string imageFilename;     // stored picture
        std::string newImageFilename;  // picked in this edit, or DeleteMarker
        QString preview;               // the picked picture's thumb, until its files exist
        TimerId pendingWrite = 0;
        Image pendingPicture;  // the picture and its thumb waiting for their deferred write
        Bytes pendingThumb;
    };
    bool writePending(Row& row);
    int pickerPart(int part) const;
    void discardPicked(Row& row);
    void pick(int row, PhotoSource source, bool crop);

    WalletDocument& doc_;
    WalletGuard guard_;
    int typeIndex_ = -1;
    int itemIndex_ = -1;
    QString name_;
    std::string icon_;
    QString memo_;
    std::vector<Row> rows_;
    int dateRow_ = -1;
    bool sheetOpen_ = false;
    int sheetToken_ = 0;
    Lifetime lifetime_;
};

}  // namespace pk
