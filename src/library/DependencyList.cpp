/*
 * Serves a vector of rows to Qt views as a flat table, one column per Column value. Reads go
 * through data, which takes display text from Text and hands out the check state, tags and bold
 * flag under other roles. Writes change rows_ and announce it with the matching model signals, so
 * attached views follow; a write to a row out of range is ignored.
 */
#include "library/DependencyList.h"

namespace {

// Pads with zeros to at least four digits: 7 gives 0007, while 12345 keeps its five.
QString fourDigits(int number) { return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); }

} // namespace

const QString DependencyList::Missing = QStringLiteral("!");

int DependencyList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int DependencyList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString DependencyList::Text(int row, int column) const
{
    const Row& r = At(row);
    switch (column) {
    case Kind: return r.label;
    case CurrentId: return fourDigits(r.number);
    case NewId: return r.shownNew > 0 ? fourDigits(r.shownNew) : QString();
    case Object: return r.object;
    case Status: return r.status;
    default: return QString();
    }
}

QVariant DependencyList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Row& r = At(index.row());
    switch (role) {
    case Qt::DisplayRole: return index.column() == Send ? QVariant() : QVariant(Text(index.row(), index.column()));
    case Qt::CheckStateRole:
        return index.column() == Send ? QVariant(r.send ? Qt::Checked : Qt::Unchecked) : QVariant();
    case TagRole:
        // One role carries three tags and the column picks which, so a view has to ask on the
        // right cell.
        switch (index.column()) {
        case Send: return r.kindTag;
        case Kind: return r.zone;
        case CurrentId: return r.layer;
        default: return {};
        }
    case BoldRole: return index.column() == Object && r.bold;
    default: return {};
    }
}

QVariant DependencyList::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headings[ColumnCount] = {"Send ", "Kind", "Curr ID", "New ID", "Object", "Data - Reload"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(headings[section]);
}

int DependencyList::Append(const Row& row)
{
    const int at = Count();
    // Qt needs the first and last new row before the vector grows; with three rows present both
    // are 3.
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(row);
    endInsertRows();
    return at;
}

void DependencyList::SetShownNew(int row, int number)
{
    if (row < 0 || row >= Count())
        return;
    rows_[std::size_t(row)].shownNew = number;
    emit dataChanged(index(row, NewId), index(row, NewId));
}

void DependencyList::SetSend(int row, bool send)
{
    if (row < 0 || row >= Count())
        return;
    rows_[std::size_t(row)].send = send;
    emit dataChanged(index(row, Send), index(row, Send), {Qt::CheckStateRole});
}

void DependencyList::Clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void DependencyList::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    // Stored before the signal, so a slot that calls Visible reads the new state and one that
    // calls SetVisible with it returns at once.
    visible_ = visible;
    emit visibilityChanged(visible);
}
