#pragma once
// The sound of the alarm being edited: none, a sound, or music. "Sound" lists the three
// background sounds (played with the notification when the application is not in front) and
// the 22 sounds of the catalogue; a tap selects and previews a sound, a second tap stops the
// preview. A sound not yet downloaded is fetched from the download server with a progress
// panel that can cancel it; a partial download resumes.

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class AlarmSoundViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QStringList segments READ segments CONSTANT)
    Q_PROPERTY(int soundType READ soundType NOTIFY changed)
    Q_PROPERTY(bool musicAvailable READ musicAvailable CONSTANT)
    Q_PROPERTY(QString backgroundTitle READ backgroundTitle CONSTANT)
    Q_PROPERTY(QString backgroundFooter READ backgroundFooter CONSTANT)
    Q_PROPERTY(QString normalTitle READ normalTitle CONSTANT)
    Q_PROPERTY(QString musicNote READ musicNote CONSTANT)
    // Music: the shuffle switch, the picker row, and the chosen songs ({title, checked}; the
    // checked one plays first).
    Q_PROPERTY(bool shuffleMusic READ shuffleMusic NOTIFY changed)
    Q_PROPERTY(QString shuffleTitle READ shuffleTitle CONSTANT)
    Q_PROPERTY(QString musicButtonTitle READ musicButtonTitle NOTIFY changed)
    Q_PROPERTY(QString playlistTitle READ playlistTitle CONSTANT)
    Q_PROPERTY(QVariantList playlistRows READ playlistRows NOTIFY changed)
    // {title, checked} per background sound; {title, checked, available, note} per catalogue sound.
    Q_PROPERTY(QVariantList backgroundRows READ backgroundRows NOTIFY changed)
    Q_PROPERTY(QVariantList soundRows READ soundRows NOTIFY changed)
    // The download panel.
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY downloadChanged)
    Q_PROPERTY(double progress READ progress NOTIFY downloadChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

public:
    static constexpr int kBackgroundPreview = 1000;  // sound players of the two previews
    static constexpr int kNormalPreview = 1001;

    explicit AlarmSoundViewController(QObject* parent = nullptr);
    explicit AlarmSoundViewController(AppContext& context, QObject* parent = nullptr);
    ~AlarmSoundViewController() override;

    Q_INVOKABLE void setSoundType(int type);
    Q_INVOKABLE void selectBackground(int row);
    Q_INVOKABLE void selectSound(int row);
    // The row's download button.
    Q_INVOKABLE void download(int row);
    Q_INVOKABLE void cancelDownload();
    Q_INVOKABLE void setShuffleMusic(bool on);
    Q_INVOKABLE void openMusicPicker();
    // Makes a chosen song the one to start with and previews it.
    Q_INVOKABLE void selectSong(int row);
    // The screen is shown again (after the music picker).
    Q_INVOKABLE void reload();
    // Stores the choice in the editor, stops the previews and closes.
    Q_INVOKABLE void done();

    QString title() const;
    QString doneTitle() const;
    QStringList segments() const;
    int soundType() const { return soundType_; }
    bool musicAvailable() const;
    QString backgroundTitle() const;
    QString backgroundFooter() const;
    QString normalTitle() const;
    QString musicNote() const;
    bool shuffleMusic() const { return shuffle_; }
    QString shuffleTitle() const;
    QString musicButtonTitle() const;
    QString playlistTitle() const;
    QVariantList playlistRows() const;
    QVariantList backgroundRows() const;
    QVariantList soundRows() const;
    bool downloading() const { return transfer_ != 0; }
    QString progressText() const { return progressText_; }
    double progress() const { return progress_; }
    QString cancelTitle() const;

    // "%.2fKB" below 1024 KB, else "%.2fMB".
    static QString sizeText(std::int64_t bytes);
    std::string soundUrl(int sound) const;

signals:
    void changed();
    void downloadChanged();

private:
    void stopPreviews();
    void startDownload(int sound);

    AppContext& ctx_;
    int soundType_ = 1;
    int selectedSound_ = 5;
    int selectedBackground_ = 0;
    bool backgroundPreviewing_ = false;
    bool normalPreviewing_ = false;
    bool musicPreviewing_ = false;
    bool shuffle_ = false;
    int selectedSong_ = 0;
    TransferId transfer_ = 0;
    QString progressText_;
    double progress_ = 0;
    Lifetime lifetime_;  // download callbacks may outlive the screen
};

}  // namespace pk
