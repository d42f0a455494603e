#pragma once
// The Add screen of the currency converter: every known currency in sections by letter with
// check marks on the favourites, a search field, and the automatic-update switch.

#include "foundation/AppContext.h"
#include "money/CurrencyRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class CurrencyAddViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)
    Q_PROPERTY(QString editButtonTitle READ editButtonTitle CONSTANT)
    Q_PROPERTY(QString autoUpdateTitle READ autoUpdateTitle CONSTANT)
    // Sections shown: maps of letter and rows (maps of code, text, checked, flagSource). While a
    // search is shown there is one section without a letter.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(QStringList indexLetters READ indexLetters NOTIFY sectionsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY sectionsChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged)

public:
    explicit CurrencyAddViewController(QObject* parent = nullptr);
    explicit CurrencyAddViewController(AppContext& context, QObject* parent = nullptr);

    QString title() const;
    QString doneButtonTitle() const;
    QString editButtonTitle() const;
    QString autoUpdateTitle() const;
    QVariantList sections() const;
    QStringList indexLetters() const;
    QString searchText() const { return search_; }
    void setSearchText(const QString& text);
    bool autoUpdate() const;
    void setAutoUpdate(bool on);

    // Reads the favourites again (when the screen comes back from the Edit screen).
    Q_INVOKABLE void viewWillAppear();
    // Tapping a row: checks or unchecks its currency.
    Q_INVOKABLE void toggle(const QString& code);
    Q_INVOKABLE bool isChecked(const QString& code) const;
    Q_INVOKABLE void editButton();
    Q_INVOKABLE void doneButton();

    const CurrencyList& favorites() const { return favorites_; }

signals:
    void sectionsChanged();
    void autoUpdateChanged();

private:
    struct Entry {
        std::string code;
        std::string name;  // key of the "currency" table
    };
    struct Section {
        std::string letter;
        std::vector<Entry> entries;
    };
    QString rowText(const Entry& e) const;
    QVariantMap rowMap(const Entry& e) const;
    void markFavoritesUpdated();

    AppContext& ctx_;
    CurrencyList all_;
    CurrencyList favorites_;
    std::vector<Section> display_;
    std::vector<std::string> letters_;
    QString search_;
};

}  // namespace pk
