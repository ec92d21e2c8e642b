#pragma once

#include "library/SetProgCont.h"
#include "library/ui/DependencyListView.h"

#include <QRect>
#include <QWidget>

#include <array>

class LCDClass;
class QScrollArea;
class ZoneSumClass;

namespace SetProgCont {

// The arrangement list panel (control "SetPrgC" of the multi arrangement
// window, 890 x 351 in it): the multi's name in an LCD display, its zone
// summary strips ("ZoneSum" 0 to 15, 40 pixels apart, scrolled below the
// name when the panel is too short for all) and the dependency list
// ("DepList", hidden until an arrangement is shown, 5 pixels above the
// panel's bottom edge). It shows SetProgCont's arrangement and hands every
// click to it: a tick sets the row's send flag, "Data - Reload" of an
// arrangement from the keyboard fetches the row's object and gathers
// afresh, "New ID" of one from a file opens the destination chooser.
class Panel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ZTop = 0;
    static constexpr int StripSpacing = 40;
    static constexpr QRect LcdPlace{63, 0, 220, 20};
    static constexpr int StripsTop = 24;
    static constexpr int ListLeft = 353;
    static constexpr int ListTop = 1;
    static constexpr int ListWidth = 538;

    explicit Panel(QWidget* parent);

    // Shows SetProgCont::SA afresh: name, strips and list.
    void ShowArrangement();
    // The selected row of the list; -1 when none is.
    int SelectedRow() const;

    LCDClass* LCD = nullptr;
    std::array<ZoneSumClass*, SetupArrangeClass::Zones> ZoneSum{};
    DependencyListView* DepList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void listClicked(int row, int column);

    QScrollArea* strips_ = nullptr;
    // The arrangement whose list the view shows.
    std::shared_ptr<SetupArrangeClass> shown_;
};

} // namespace SetProgCont
