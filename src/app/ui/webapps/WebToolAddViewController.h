#pragma once
// "Web Apps": the editor of a user web app (name and address), with "Popular Web Apps" to pick
// from: the bundled list at once, replaced by the rate server's list when a rate server is set
// and answers. Save and Delete write "toolsconf.db"; Cancel writes nothing. While a configured
// server's list cannot be fetched the editor keeps the bundled list (or, without one, says so)
// and tries again every second.

#include "app/PasscodeGuard.h"
#include "app/WebApps.h"
#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

struct AppContext;

class WebToolAddViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY fieldsChanged)
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    // {name, description} per suggestion.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY libraryChanged)
    Q_PROPERTY(QString libraryHeader READ libraryHeader NOTIFY libraryChanged)
    Q_PROPERTY(bool cannotConnect READ cannotConnect NOTIFY libraryChanged)

public:
    // Customize Apps hands over its list (the whole registry) and, to edit, the entry's index.
    // Without it the editor adds to "toolsconf.db" as stored (the default registry first when
    // the file is missing).
    static void prepare(std::vector<ToolEntry> list, int index, bool isEditing);
    // The next editor shows this list instead of fetching one (the screenshot tour's sample).
    static void prepareLibrary(std::vector<WebAppSuggestion> library);

    explicit WebToolAddViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit WebToolAddViewController(AppContext& context, QObject* parent = nullptr);
    ~WebToolAddViewController() override;

    QString name() const { return name_; }
    QString address() const { return address_; }
    void setName(const QString& name);
    void setAddress(const QString& address);
    bool isEditing() const { return isEditing_; }
    QVariantList suggestions() const;
    QString libraryHeader() const;
    bool cannotConnect() const { return state_ == Library::Failed && library_.empty(); }
    const std::vector<ToolEntry>& toolsconf() const { return list_; }

    // "Save" or the return key.
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteEntry();
    Q_INVOKABLE void cancel();
    // A suggestion fills both fields.
    Q_INVOKABLE void pickSuggestion(int row);
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void fieldsChanged();
    void libraryChanged();

private:
    enum class Library { Loading, Ready, Failed };
    void download();
    bool fromServer() const;
    bool write();
    void info(const char* message);

    AppContext& ctx_;
    PasscodeGuard guard_;  // a screen of the Settings area
    std::vector<ToolEntry> list_;
    int index_ = -1;
    bool isEditing_ = false;
    QString name_, address_;
    std::vector<WebAppSuggestion> library_;
    Library state_ = Library::Loading;
    TimerId retryTimer_ = 0;
    Lifetime lifetime_;
};

}  // namespace pk
