#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItem>

// A row of a hidden sort list: column 0 an object number, column 1 its name.
// Sorted on the name column it orders by name with letter case ignored and
// equal names by number, so the order never depends on where the rows stood
// before the sort.
class NumberedRow : public QTreeWidgetItem {
public:
    NumberedRow(int number, const QString& name) : number_(number)
    {
        setText(0, QString::number(number));
        setText(1, name);
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* row = dynamic_cast<const NumberedRow*>(&other);
        if (!row)
            return QTreeWidgetItem::operator<(other);
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 1) {
            const int order = text(1).compare(row->text(1), Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        return number_ < row->number_;
    }

private:
    int number_;
};
