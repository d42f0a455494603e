#pragma once
// The currency converter's picker view: two wheels choose a "from" and a "to" currency; the
// amount typed on the number pad is converted into the result field, with a pocket guide of
// four sample amounts below.

#include "ANumPadViewController.h"
#include "CurrencyUpdateLink.h"
#include "foundation/AppContext.h"
#include "money/CurrencyRateUpdater.h"
#include "money/CurrencyRecord.h"
#include "numpad/ShakeToClear.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace pk {

class CurrencyViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The currency screen makes its picker view")

    // The wheels' rows: maps of code, name and flagSource.
    Q_PROPERTY(QVariantList currencies READ currencies NOTIFY currenciesChanged)
    Q_PROPERTY(int fromIndex READ fromIndex NOTIFY conversionChanged)
    Q_PROPERTY(int toIndex READ toIndex NOTIFY conversionChanged)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY conversionChanged)
    Q_PROPERTY(QString toLabel READ toLabel NOTIFY conversionChanged)
    Q_PROPERTY(QString fromCode READ fromCode NOTIFY conversionChanged)
    Q_PROPERTY(QString toCode READ toCode NOTIFY conversionChanged)
    Q_PROPERTY(QString fromFlagSource READ fromFlagSource NOTIFY conversionChanged)
    Q_PROPERTY(QString toFlagSource READ toFlagSource NOTIFY conversionChanged)
    // How old the pair's rates are, under the amounts: "THB: rate of 19 Apr 2024, more than a
    // week old" for each of the two whose rate is older than the newest update; "" when both are
    // current. rateNoteStale: one of them is more than a week old.
    Q_PROPERTY(QString rateNote READ rateNote NOTIFY conversionChanged)
    Q_PROPERTY(bool rateNoteStale READ rateNoteStale NOTIFY conversionChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY conversionChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY conversionChanged)
    // "Tap here to enter amount." while the amount is 0 and nothing was typed yet.
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY conversionChanged)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    // Four maps of fromText and toText.
    Q_PROPERTY(QVariantList pocketGuide READ pocketGuide NOTIFY pocketGuideChanged)
    Q_PROPERTY(QString pocketGuideTitle READ pocketGuideTitle CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)
    Q_PROPERTY(QString lastUpdateText READ lastUpdateText NOTIFY updateStateChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updateStateChanged)
    Q_PROPERTY(QString updatingText READ updatingText CONSTANT)
    Q_PROPERTY(QString glossySource READ glossySource CONSTANT)

public:
    CurrencyViewController(AppContext& context, std::shared_ptr<CurrencyRateUpdater> updater,
                           QObject* parent = nullptr);
    ~CurrencyViewController() override;

    QVariantList currencies() const;
    int fromIndex() const { return from_; }
    int toIndex() const { return to_; }
    QString fromLabel() const { return fromLabel_; }
    QString toLabel() const { return toLabel_; }
    QString fromCode() const;
    QString toCode() const;
    QString fromFlagSource() const;
    QString toFlagSource() const;
    QString rateNote() const;
    bool rateNoteStale() const;
    QString amountText() const { return amountText_; }
    QString resultText() const { return resultText_; }
    bool hintVisible() const { return hintVisible_; }
    QString hintText() const;
    QVariantList pocketGuide() const { return guide_; }
    QString pocketGuideTitle() const;
    ANumPadViewController* numPad() const { return numPad_; }
    QString lastUpdateText() const;
    bool updating() const { return update_.updating(); }
    QString updatingText() const;
    QString glossySource() const;

    Q_INVOKABLE void viewWillAppear();
    // Tapping the amount field: the pad opens on it.
    Q_INVOKABLE void tapAmount();
    // A wheel settled on a row.
    Q_INVOKABLE void selectFrom(int index);
    Q_INVOKABLE void selectTo(int index);
    // Exchanges the two wheels.
    Q_INVOKABLE void swapButton();
    Q_INVOKABLE void updateButton();
    Q_INVOKABLE void startShake();
    Q_INVOKABLE void stopShake();
    Q_INVOKABLE void clearByShake();

    double amount() const { return amount_; }
    const CurrencyList& favorites() const { return favorites_; }
    CurrencyRateUpdater& updater() { return update_.updater(); }
    ShakeToClear& shake() { return shake_; }

signals:
    void currenciesChanged();
    void conversionChanged();
    // Only when the guide's rows change: its view remakes them on every notice.
    void pocketGuideChanged();
    void updateStateChanged();

private:
    void reloadFavorites();
    void storeCodes();
    void convert();
    void fillPocketGuide();
    void setAmountFieldText(const std::string& text);

    AppContext& ctx_;
    CurrencyUpdateLink update_;
    ANumPadViewController* numPad_;
    ShakeToClear shake_;
    CurrencyList favorites_;
    CurrencyList all_;
    int from_ = 0;
    int to_ = 0;
    double amount_ = 0;
    QString fromLabel_, toLabel_, amountText_, resultText_;
    QVariantList guide_;
    bool hintVisible_ = false;
    int showings_ = 0;
    bool appearing_ = false;  // inside viewWillAppear, which converts once at its end
};

}  // namespace pk
