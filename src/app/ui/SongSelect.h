#pragma once

#include "app/ui/SharedWindow.h"
#include "main/ui/ChooserWindow.h"

#include <QString>
#include <QWidget>

class Button_Class;
class LibControl;
class QLabel;
class QvsGridControl;

// The song chooser: picks one of the keyboard's songs (1..2560) for a
// song-valued parameter. A click on a row is the choice: the number goes at
// once through the parameter-table entry that owns the parameter, which stores
// and sends it. There is no cancel; OK only closes the window. Beside the
// choice it lists the stored songs in three views, shows the chosen song's
// name and size, offers each song's copy, paste and delete menu, and can swap
// its list for the song library panel.
class SongSelect : public ChooserWindow<SongSelect>, public SharedWindow<SongSelect> {
    Q_OBJECT
public:
    // The one shared window, created hidden on first use (its open handling
    // lists the songs found in the store).
    static SongSelect& instance();

    // Retargets the window at a caller's parameter and shows it: kind "SSSR"
    // (a zone's riff), "PRGR" (a channel's program) or "MSTS" (the master's
    // default sequence). Bank and number are not used. The list is kept.
    void ShowMe(const QString& kind, int channel, int zone, int bank, int number);
    // The choice of song n: written through the kind's table entry, shown in
    // the status line.
    void SelectObject(int n);
    // Shows view 0 (songs found), 1 (found, sorted by name) or 2 (every
    // number); 99 acts as 1.
    void GridShowType(int view);
    // Swaps the list for the library panel (true) and back.
    void ShowLib(bool show);
    // Lays the controls out for the window's size.
    void ResizeMe();

    QString TypeX;
    int MyChannel = 0;
    int C_Layer = 0;
    int Cur_Obj = 0;
    int GridMode = 0;

    QvsGridControl* SnGrid;
    Button_Class* ButF;
    Button_Class* ButLib;
    Button_Class* ExitC;
    QLabel* Stat;
    LibControl* LibC;

private:
    friend class SharedWindow<SongSelect>;
    SongSelect();

    void Event_Open();
    QString caption(int value, int column) const;
    void SnGrid_Pop(int value, int column, int x, int y);
};
