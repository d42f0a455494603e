#include "app/ui/SpringboardButtonModel.h"

#include <algorithm>

namespace pk {

SpringboardButtonModel::SpringboardButtonModel(QObject* parent) : QAbstractListModel(parent) {}

int SpringboardButtonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SpringboardButtonModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const SpringboardButton* button = find(rows_[size_t(index.row())]);
    if (!button) return {};
    const SpringboardButton& b = *button;
    switch (role) {
    case IdRole:
        return b.id;
    case ToolIdRole:
        return b.toolId;
    case Qt::DisplayRole:
    case NameRole:
        return b.name;
    case IconRole:
        return b.icon;
    case XRole:
        return b.x;
    case YRole:
        return b.y;
    case WidthRole:
        return b.width;
    case HeightRole:
        return b.height;
    case LabelXRole:
        return b.labelX;
    case LabelYRole:
        return b.labelY;
    case LabelWidthRole:
        return b.labelWidth;
    case LabelHeightRole:
        return b.labelHeight;
    case PositionRole:
        return b.position;
    case PageRole:
        return b.page;
    case WigglingRole:
        return b.wiggling;
    case DraggingRole:
        return b.dragging;
    case BadgeRole:
        return b.badge;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpringboardButtonModel::roleNames() const {
    return {{IdRole, "buttonId"},
            {ToolIdRole, "toolId"},
            {NameRole, "name"},
            {IconRole, "icon"},
            {XRole, "iconX"},
            {YRole, "iconY"},
            {WidthRole, "iconWidth"},
            {HeightRole, "iconHeight"},
            {LabelXRole, "labelX"},
            {LabelYRole, "labelY"},
            {LabelWidthRole, "labelWidth"},
            {LabelHeightRole, "labelHeight"},
            {PositionRole, "position"},
            {PageRole, "page"},
            {WigglingRole, "wiggling"},
            {DraggingRole, "dragging"},
            {BadgeRole, "badge"}};
}

void SpringboardButtonModel::reset(std::vector<SpringboardButton> buttons) {
    beginResetModel();
    buttons_ = std::move(buttons);
    showRowsOf(onlyPage_);
    endResetModel();
    emit countChanged();
}

void SpringboardButtonModel::showRowsOf(std::optional<int> page) {
    rows_.clear();
    for (const SpringboardButton& b : buttons_)
        if (!page || b.page == *page) rows_.push_back(b.id);
}

void SpringboardButtonModel::showOnlyPage(int page) {
    beginResetModel();
    onlyPage_ = page;
    showRowsOf(onlyPage_);
    endResetModel();
}

void SpringboardButtonModel::pagesChanged(int page) {
    if (onlyPage_) showOnlyPage(page);
}

void SpringboardButtonModel::showAllPages() {
    if (!onlyPage_) return;
    onlyPage_.reset();
    std::vector<int> held;
    for (const SpringboardButton& b : buttons_)
        if (rowOf(b.id) < 0) held.push_back(b.id);
    if (held.empty()) return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + held.size()) - 1);
    rows_.insert(rows_.end(), held.begin(), held.end());
    endInsertRows();
}

int SpringboardButtonModel::rowOf(int id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] == id) return int(i);
    return -1;
}

std::vector<SpringboardButton>::iterator SpringboardButtonModel::at(int id) {
    return std::find_if(buttons_.begin(), buttons_.end(), [id](const auto& b) { return b.id == id; });
}

const SpringboardButton* SpringboardButtonModel::find(int id) const {
    const auto it = const_cast<SpringboardButtonModel*>(this)->at(id);
    return it == buttons_.end() ? nullptr : &*it;
}

void SpringboardButtonModel::update(int id, const std::function<void(SpringboardButton&)>& change) {
    const auto button = at(id);
    if (button == buttons_.end()) return;
    change(*button);
    // A held button has no row yet: it shows its new state when it joins.
    const int row = rowOf(id);
    if (row < 0) return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void SpringboardButtonModel::remove(int id) {
    const auto it = at(id);
    if (it == buttons_.end()) return;
    const int row = rowOf(id);
    if (row >= 0) beginRemoveRows({}, row, row);
    buttons_.erase(it);
    if (row >= 0) {
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    emit countChanged();
}

}  // namespace pk
