#pragma once

#include "library/SetProgCont.h"
#include "library/ui/DependencyListView.h"

#include <QWidget>

#include <array>

class LCDClass;
class QScrollArea;
class ZoneSumClass;

namespace SetProgCont {

// The arrangement list panel (control "SetPrgC" of the multi arrangement
// window): the multi's name in an LCD display, its zone summary strips
// ("ZoneSum" 0 to 15, 40 pixels apart, scrolled beside the list when the
// panel is too short for all) and the dependency list ("DepList", hidden
// until an arrangement is shown). It shows SetProgCont's arrangement and
// hands every click to it.
class Panel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ZTop = 0;
    static constexpr int StripSpacing = 40;
    static constexpr int ListLeft = 356;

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
