#pragma once
// "Select File" for the cloud: the backups in the linked storage's backup folder, newest name
// first. Tapping one asks whether to replace the data; "Replace" downloads it into the
// Documents folder with the progress panel and answers the screen's request with it
// ({"path", "replace"}) for Data Management. "Edit" deletes backups in the cloud.

#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>
#include <vector>

namespace pk {

struct AppContext;

class DropBoxFileListViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)  // [{name, checked}]
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY changed)
    Q_PROPERTY(bool listEnabled READ listEnabled NOTIFY changed)
    Q_PROPERTY(QString editTitle READ editTitle NOTIFY changed)
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY changed)
    Q_PROPERTY(QString panelCounter READ panelCounter NOTIFY changed)
    Q_PROPERTY(double panelProgress READ panelProgress NOTIFY changed)

public:
    static constexpr const char* ScreenName = "DropBoxFileListViewController";

    explicit DropBoxFileListViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit DropBoxFileListViewController(AppContext& context, QObject* parent = nullptr);
    ~DropBoxFileListViewController() override;

    QString title() const;
    QVariantList rows() const;
    bool editing() const { return editing_; }
    bool buttonsVisible() const { return buttonsVisible_; }
    bool listEnabled() const { return listEnabled_ && !loading_; }
    QString editTitle() const;
    bool panelVisible() const { return loading_ || downloading_; }
    QString panelTitle() const;
    QString panelCounter() const;
    double panelProgress() const { return total_ > 0 ? done_ / total_ : 0; }
    const std::vector<std::string>& names() const { return names_; }

    // Lists the cloud folder (again).
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void back();
    Q_INVOKABLE void toggleEdit();
    Q_INVOKABLE void deleteRow(int index);
    Q_INVOKABLE QString tr(const QString& text) const;

    // For the screenshot tour: the next list made shows these rows instead of a listing.
    static void prepareSampleRows(std::vector<std::string> names);

signals:
    void changed();

private:
    std::string remote() const;
    AppContext& ctx_;
    ScreenRequest request_;  // answered with the downloaded file
    std::vector<std::string> names_;
    std::vector<std::int64_t> sizes_;
    int checked_ = -1;
    bool editing_ = false;
    bool buttonsVisible_ = true;
    bool listEnabled_ = true;
    bool loading_ = false;
    bool downloading_ = false;
    double done_ = 0, total_ = 0;
    Lifetime lifetime_;
};

}  // namespace pk
