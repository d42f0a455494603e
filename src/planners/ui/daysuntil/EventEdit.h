#pragma once
// The Days Until event editor, "Add Event" or "Edit Event", with its pages: the main page
// (title, memo, starts and ends, repeat, badge, countdown, photo), "Starts & Ends" (start, all-day,
// duration or end, with the date and time wheels), "Repeat Event" and the badge page. The editor
// works on its own copies of the values and writes only on "Save".

#include "DaysUntilDocument.h"
#include "app/PasscodeGuard.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace pk {

class EventEdit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenTitle READ screenTitle NOTIFY pageChanged)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    // 0 main page, 3 "Starts & Ends", 4 "Repeat Event", 5 badge page.
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString eventTitle READ eventTitle WRITE setEventTitle NOTIFY valuesChanged)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY valuesChanged)
    Q_PROPERTY(bool allDay READ allDay WRITE setAllDay NOTIFY valuesChanged)
    Q_PROPERTY(bool setDuration READ setDuration WRITE setSetDuration NOTIFY valuesChanged)
    Q_PROPERTY(QString durationInput READ durationInput NOTIFY valuesChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY valuesChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY valuesChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY valuesChanged)
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY valuesChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY valuesChanged)
    Q_PROPERTY(bool showCountdown READ showCountdown WRITE setShowCountdown NOTIFY valuesChanged)
    Q_PROPERTY(QString photoSource READ photoSource NOTIFY valuesChanged)
    // Maps {text, checked, previous}.
    Q_PROPERTY(QVariantList repeatRows READ repeatRows NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList alertRows READ alertRows NOTIFY valuesChanged)
    Q_PROPERTY(bool sliderVisible READ sliderVisible NOTIFY valuesChanged)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum NOTIFY valuesChanged)
    Q_PROPERTY(int alertTerm READ alertTerm NOTIFY valuesChanged)
    // Which date the wheels edit, and what they show.
    Q_PROPERTY(bool editingEnd READ editingEnd NOTIFY pickerChanged)
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY pickerChanged)
    Q_PROPERTY(int pickerMonth READ pickerMonth NOTIFY pickerChanged)
    Q_PROPERTY(int pickerDay READ pickerDay NOTIFY pickerChanged)
    Q_PROPERTY(int pickerHour READ pickerHour NOTIFY pickerChanged)
    Q_PROPERTY(int pickerMinute READ pickerMinute NOTIFY pickerChanged)

public:
    explicit EventEdit(QObject* parent = nullptr);
    explicit EventEdit(AppContext& context, QObject* parent = nullptr);
    ~EventEdit() override;

    // The arguments the editor is opened with: the event it edits (none: a new event) and the
    // page it opens on (the tour shows each page).
    static PlistDict arguments(std::optional<DaysUntilData::IndexPath> path, int page = 0);

    QString screenTitle() const;
    bool editing() const { return editPath_.has_value(); }
    int page() const { return page_; }
    QString eventTitle() const { return title_; }
    void setEventTitle(const QString& t);
    QString memo() const { return memo_; }
    void setMemo(const QString& m);
    bool allDay() const { return type_ == 0; }
    void setAllDay(bool on);
    bool setDuration() const { return setDuration_; }
    void setSetDuration(bool on);
    QString durationInput() const { return durationInput_; }
    QString durationText() const;
    QString startText() const;
    QString endText() const;
    QString repeatText() const;
    QString badgeText() const;
    bool showCountdown() const { return showCountdown_; }
    void setShowCountdown(bool on);
    QString photoSource() const { return photoSource_; }
    QVariantList repeatRows() const;
    QVariantList alertRows() const;
    bool sliderVisible() const { return alertType_ != 0; }
    int sliderMaximum() const;
    int alertTerm() const { return alertTerm_; }
    bool editingEnd() const { return editingEnd_; }
    int pickerYear() const;
    int pickerMonth() const;
    int pickerDay() const;
    int pickerHour() const;
    int pickerMinute() const;

    Q_INVOKABLE QString tr(const QString& key) const;
    Q_INVOKABLE void openPage(int page);
    Q_INVOKABLE void back();
    Q_INVOKABLE void clearMemo() { setMemo({}); }
    // The wheels edit the start or the end.
    Q_INVOKABLE void editStart();
    Q_INVOKABLE void editEnd();
    Q_INVOKABLE void pickDate(int year, int month, int day);
    Q_INVOKABLE void pickTime(int hour, int minute);
    // A whole number of days (all-day) or hours (timed) from the start to the end.
    Q_INVOKABLE void typeDuration(const QString& text);
    Q_INVOKABLE void setRepeat(int repeat);
    Q_INVOKABLE void setAlertType(int type);
    Q_INVOKABLE void setAlertTerm(int term);
    Q_INVOKABLE void choosePhoto();
    Q_INVOKABLE void removePhoto();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void deleteEvent();

    // For tests and the pickers: the instants being edited, and a picked picture.
    double start() const { return start_; }
    double end() const { return end_; }
    void setStart(double when);
    void setEnd(double when);
    void photoPicked(const std::optional<Image>& picture);
    const std::optional<Image>& pickedImage() const { return pickedImage_; }

signals:
    void pageChanged();
    void valuesChanged();
    void pickerChanged();

private:
    double tune(double when) const;
    double applyDuration(long long n) const;
    PlistDict record() const;
    void changed();
    void pickPhotoFrom(PhotoSource source);
    void showPreview();

    AppContext& ctx_;
    std::shared_ptr<DaysUntilDocument> doc_;
    PasscodeGuard guard_;
    std::optional<DaysUntilData::IndexPath> editPath_;
    PlistDict original_;
    int page_ = 0;
    QString title_, memo_;
    int type_ = 0;
    double start_ = 0, end_ = 0;
    bool setDuration_ = false;
    QString durationInput_ = "1";
    int repeat_ = 0, alertType_ = 0, alertTerm_ = 1;
    int previousRepeat_ = 0, previousAlertType_ = 0;
    bool showCountdown_ = false;
    std::string photoName_;
    std::vector<std::string> removedPhotos_;
    std::optional<Image> pickedImage_;
    bool imageChanged_ = false;
    bool editingEnd_ = false;
    QString photoSource_;
    std::string previewPath_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
