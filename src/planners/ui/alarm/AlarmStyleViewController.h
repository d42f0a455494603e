#pragma once
// The alarm clock's single lists: the clock theme (type 0), the snooze choice (1), the repeat
// days (2) and the auto dim (4). The current choice carries a check mark. A theme not yet
// installed carries a download button: its pack is fetched with a progress panel that can
// cancel it (a partial download resumes) and unpacked into the data folder's "Alarm".

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

namespace pk {

class AlarmStyleViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QString backTitle READ backTitle CONSTANT)
    // {title, checked, available, note} per row.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The download panel.
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY downloadChanged)
    Q_PROPERTY(double progress READ progress NOTIFY downloadChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

public:
    enum Type { Theme = 0, Snooze = 1, Repeat = 2, AutoDim = 4 };

    explicit AlarmStyleViewController(QObject* parent = nullptr);
    AlarmStyleViewController(AppContext& context, int type, QObject* parent = nullptr);
    ~AlarmStyleViewController() override;

    Q_INVOKABLE void selectRow(int row);
    // The theme row's download button.
    Q_INVOKABLE void download(int row);
    Q_INVOKABLE void cancelDownload();

    int type() const { return type_; }
    QString title() const;
    QString footer() const;
    QString backTitle() const;
    QVariantList rows() const;
    bool downloading() const { return transfer_ != 0; }
    QString progressText() const { return progressText_; }
    double progress() const { return progress_; }
    QString cancelTitle() const;

    // Where the pack of a theme is downloaded to (the data folder's "Alarm/<pack>").
    std::string packPath(int themeId) const;
    // Why the last pack was rejected; empty after a good one.
    std::string lastInstallError() const { return lastInstallError_; }

signals:
    void rowsChanged();
    void downloadChanged();

private:
    void startDownload(int themeId);

    AppContext& ctx_;
    int type_;
    TransferId transfer_ = 0;
    QString progressText_;
    double progress_ = 0;
    std::string lastInstallError_;
    Lifetime lifetime_;  // download callbacks may outlive the screen
};

}  // namespace pk
