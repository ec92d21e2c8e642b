#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The dependency list of an arrangement: one row per gathered object, in the
// order the objects were gathered. Each row keeps its object's numbers and
// its tags (kind, zone, layer) as values, so nothing ever reads a number back
// from the text a cell shows. The arrangement windows show it in a table
// view; the arrangement itself writes and reads it.
class DependencyList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Send, Kind, CurrentId, NewId, Object, Status, ColumnCount };
    // The row's kind tag, zone and layer, as one text, for the view.
    static constexpr int TagRole = Qt::UserRole;
    // True on the cells shown bold (a program row's name).
    static constexpr int BoldRole = Qt::UserRole + 1;

    struct Row {
        bool send = false;
        QString label;      // "PROG_1", "INSRT", "Lr ALG 3" ...
        int number = 0;     // the old number
        int shownNew = 0;   // the new number the row shows; 0 shows nothing
        QString object;     // program name or "      - " and the object's name
        QString status;     // "ROM", "USER" or "!"
        bool bold = false;
        QString kindTag;    // "PROG_", "INSRT", "AUX1", "AUX2", "Lr INS ", "Lr ALG "
        int zone = 0;
        int layer = 0;      // 0 on rows that carry no layer tag
    };

    static const QString Missing;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int Count() const { return int(rows_.size()); }
    const Row& At(int row) const { return rows_.at(std::size_t(row)); }
    // The number a row's chooser starts from: the new number it shows, else
    // its old number.
    int CurrentNumber(int row) const { return At(row).shownNew > 0 ? At(row).shownNew : At(row).number; }
    // The text a cell shows; the check box column shows none.
    QString Text(int row, int column) const;

    // Appends a row and gives its index.
    int Append(const Row& row);
    void SetShownNew(int row, int number);
    void SetSend(int row, bool send);
    // Deletes every row.
    void Clear();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

signals:
    void visibilityChanged(bool visible);

private:
    std::vector<Row> rows_;
    bool visible_ = false;
};
