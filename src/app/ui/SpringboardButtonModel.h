#pragma once
// The springboard's icon buttons as a list model for the view. A row is one button for as long
// as the springboard stands (moving an icon changes its place, not its row); the view draws
// each row where its frame says and forwards the touches on it by button id.
// At start the rows can be held to the page on screen, so that the first frame makes only the
// icons it shows; the other pages' buttons join as rows at the end when shown.

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pk {

struct SpringboardButton {
    int id = 0;  // stable while the springboard stands
    qint64 toolId = -1;
    QString name;
    QString icon;                                // theme picture path; empty when the tool has no icon
    double x = 0, y = 0, width = 0, height = 0;  // picture frame
    double labelX = 0, labelY = 0, labelWidth = 0, labelHeight = 0;  // name frame
    int position = 0;                                                // place in the registry order
    int page = 0;
    bool wiggling = false;
    bool dragging = false;  // grown to 1.5 times and following the finger
    bool badge = false;     // delete badge shown
};

class SpringboardButtonModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ToolIdRole,
        NameRole,
        IconRole,
        XRole,
        YRole,
        WidthRole,
        HeightRole,
        LabelXRole,
        LabelYRole,
        LabelWidthRole,
        LabelHeightRole,
        PositionRole,
        PageRole,
        WigglingRole,
        DraggingRole,
        BadgeRole
    };

    explicit SpringboardButtonModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(buttons_.size()); }  // every button, shown as a row or not

    void reset(std::vector<SpringboardButton> buttons);
    // Changes one button and tells the view.
    void update(int id, const std::function<void(SpringboardButton&)>& change);
    void remove(int id);
    const SpringboardButton* find(int id) const;
    const std::vector<SpringboardButton>& buttons() const { return buttons_; }

    // Until showAllPages(), only the buttons on `page` are rows (also after a reset).
    void showOnlyPage(int page);
    // The held buttons join as rows after the others.
    void showAllPages();
    // While rows are held, the buttons now on `page` become the rows (the pages changed).
    void pagesChanged(int page);

signals:
    void countChanged();

private:
    int rowOf(int id) const;
    std::vector<SpringboardButton>::iterator at(int id);
    void showRowsOf(std::optional<int> page);
    std::vector<SpringboardButton> buttons_;
    std::vector<int> rows_;  // the button id of each row
    std::optional<int> onlyPage_;
};

}  // namespace pk
