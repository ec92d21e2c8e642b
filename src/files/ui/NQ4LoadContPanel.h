#pragma once

#include "files/NQ4LoadCont.h"
#include "library/ui/DependencyListView.h"

#include <QColor>
#include <QWidget>

#include <memory>

class Button_Class;
class LCDClass;
class QComboBox;
class QLabel;
class QTableWidget;

namespace NQ4LoadCont {

class DependencyHeadings;

// The loaded-file object list panel (control "NQ4PrgC" of the loader window,
// designed at 960 x 340): on the left the kind pop-up "SelectObj" and the
// object list "ListObj"; on the right, for the multi or program picked, the
// name display "LCDs" (multi) or "LCDp" (program), the dependency list
// "DependList" with a send tick per row, "Send Selected" ("ButtonC"),
// "Options" ("ButtonO") and "Object dependencies:" ("SetLab"); in the same
// place the loader window's dependency tables ("DisList"). It shows what
// NQ4LoadCont holds and hands every click to it.
//
// Making the panel opens a new, empty store (NQ4LoadCont::Open); destroying
// it drops the store. There is one panel at a time.
class Panel : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 960;
    static constexpr int DesignHeight = 340;
    // The colours of the object list and of the shaded lists' rows.
    static constexpr QRgb ListBackground = 0x141618;
    static constexpr QRgb EvenRow = ShadedRowsDelegate::EvenRow;
    static constexpr QRgb OddRow = ShadedRowsDelegate::OddRow;

    explicit Panel(QWidget* parent);
    ~Panel() override;

    // The object list's text colour of a column: black on a selected (or the
    // current) row.
    static QColor ListTextColour(int column, bool selected);

    // The resize rules: the three lists follow the panel's size, nothing moves.
    void ResizeMe();
    // The "Options" pop-up at the lower left corner of ButtonO.
    void ButtonO_Click();

    LCDClass* LCDs = nullptr;
    LCDClass* LCDp = nullptr;
    DependencyListView* DependList = nullptr;
    Button_Class* ButtonC = nullptr;
    QTableWidget* ListObj = nullptr;
    QLabel* SetLab = nullptr;
    Button_Class* ButtonO = nullptr;
    QComboBox* SelectObj = nullptr;
    QTableWidget* DisList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindHooks();
    void showListing();
    void showArrangement();
    QList<int> selectedNumbers() const;
    void ListObj_Change();
    void DependList_Clicked(int row, int column);

    DependencyHeadings* headings_ = nullptr;
    // The arrangement whose list DependList shows.
    std::shared_ptr<SetupArrangeClass> shown_;
};

} // namespace NQ4LoadCont
