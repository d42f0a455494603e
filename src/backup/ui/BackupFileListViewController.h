#pragma once
// "Select File" for file sharing: the ".backup" files of the Documents folder. A file that does
// not open as a backup archive is grey. Tapping one asks whether to replace the data; "Replace"
// answers the screen's request with the file ({"path", "replace"}) for Data Management.
// "Edit" lets the user delete files; the list closes when none is left.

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

class BackupFileListViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)  // [{name, grey, checked}]
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY changed)
    Q_PROPERTY(bool listEnabled READ listEnabled NOTIFY changed)
    Q_PROPERTY(QString editTitle READ editTitle NOTIFY changed)

public:
    static constexpr const char* ScreenName = "BackupFileListViewController";

    explicit BackupFileListViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit BackupFileListViewController(AppContext& context, QObject* parent = nullptr);
    ~BackupFileListViewController() override;

    QString title() const;
    QVariantList rows() const;
    bool editing() const { return editing_; }
    bool buttonsVisible() const { return buttonsVisible_; }
    bool listEnabled() const { return listEnabled_; }
    QString editTitle() const;
    std::vector<std::string> names() const;

    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void back();
    Q_INVOKABLE void toggleEdit();
    Q_INVOKABLE void deleteRow(int index);
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void changed();

private:
    struct Row {
        std::string name;
        bool grey = false;
    };
    AppContext& ctx_;
    ScreenRequest request_;  // answered with the chosen file
    std::vector<Row> rows_;
    int checked_ = -1;
    bool editing_ = false;
    bool buttonsVisible_ = true;
    bool listEnabled_ = true;
    Lifetime lifetime_;
};

}  // namespace pk
