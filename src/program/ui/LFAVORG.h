#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "program/FavoritesOrganizer.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

// "Organize Favorites": the layer mixer's favourites, one row each, moved
// up and down and removed on a copy that "OK" gives back to the mixer. While
// "Browse" is checked every row selected is applied to the mixer at once.
// Closing it any other way drops the copy (what Browse applied stays).
class LFAVORG : public ViewWindow<QWidget>, public SharedWindow<LFAVORG> {
    Q_OBJECT
public:
    LFAVORG();
    ~LFAVORG() override;

    // Fills the organiser from a copy of the list and shows it.
    static void showMe(const QString& kind, const ColStrClass& list);
    void ShowMe(const QString& kind, const ColStrClass& list);

    void ListF_Change();
    void PushB_Action(int index);

    GEN_StrLayer_Module::FavoritesOrganizer Organizer;

    QListWidget* ListF = nullptr;
    // "Up", "Down", "Remove", "OK", "Cancel".
    std::array<QPushButton*, 5> PushB{};
    QCheckBox* CheckB = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Row i shows the text of item i; selects `selected` (-1: none), which
    // runs the selection handler like a user's choice.
    void showRows(int selected);

    bool sized_ = false;
};
