#pragma once

#include "library/ProgCont.h"

#include <QWidget>

class DependencyListView;
class LCDClass;

namespace ProgCont {

// The arrangement list panel (control "ArrPrgC" of the program arrangement
// window): the program's name, category and layer count in an LCD display
// and the dependency list ("DepList", hidden until an arrangement is shown,
// its bottom 5 pixels above the panel's). It shows ProgCont's arrangement
// and hands every click to it.
class Panel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ListLeft = 354;
    static constexpr int ListTop = 1;
    static constexpr int ListWidth = 536;

    explicit Panel(QWidget* parent);

    // Shows ProgCont::SA afresh: display and list.
    void ShowArrangement();
    int SelectedRow() const;

    LCDClass* LCD = nullptr;
    DependencyListView* DepList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cellClicked(int row, int column);

    // The arrangement whose list the view shows.
    std::shared_ptr<SetupArrangeClass> shown_;
    std::shared_ptr<SetupArrangeClass> retired_;
};

} // namespace ProgCont
