#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

#include <functional>

class NQ4Class;
class PBarClass;
class QAction;
class QLabel;

namespace NQ4LoadCont {
class Panel;
}

// The data-file loader window "Object Loader": the loaded-file object list
// "NQ4PrgC" under the path label PathL and the progress bar pbAR, with a
// menu bar of its own (MenuBarNQ4Load). It holds no data: the file's objects
// are in the list's store (NQ4LoadCont::NQ4mOBJ), which the list opens empty
// with the window and drops with it. The window works hidden until "Custom"
// shows it; the next use after it closed starts with an empty store.
class NQ4_Loader : public ViewWindow<QWidget>, public SharedWindow<NQ4_Loader> {
    Q_OBJECT
public:
    static constexpr int Width = 960;
    static constexpr int Height = 368;
    static constexpr int PanelLeft = 4;
    static constexpr int PanelTop = 20;
    static constexpr int PanelBottomMargin = 20;

    NQ4_Loader();
    ~NQ4_Loader() override;

    // The File menu's "Load RT9 Data File": asks for a file, reads it, asks
    // for the load mode and does what the answer says.
    static void ShowMe();

    // Asks for (or reads) an all-data file and reads it into the store;
    // true when it was read, the path label then showing its path.
    bool LoadTo_ALLarr(bool ask, const QString& name);
    // The container follows the window's size.
    void ResizeMe();

    // The loaded file's objects: the list's store.
    static NQ4Class& Store();
    // That store for as long as this window stands (null once it has gone),
    // for a send that asks the user before it reads the store.
    std::function<NQ4Class*()> StoreWhileOpen() const;

    NQ4LoadCont::Panel* NQ4PrgC = nullptr;
    QLabel* PathL = nullptr;
    PBarClass* pbAR = nullptr;

    QAction* Item(const char* name) const;

    bool _FileLoadNQ4Data_Action();
    bool _FileSaveNQ4Data_Action();
    bool _FileQuit_Action();
    bool _MIDISendAllDatatoNQ4_Action();
    bool _MIDISendAllProgram_wdo_Action();
    bool _ProgramsSendAllPrograms_Action();
    bool _MIDISendSetup_wdo_Action();
    bool _SetupsSendAllSetups_Action();
    bool _MIDISendAllFXChains_Action();
    bool _MIDISendAllAlgorithms_Action();
    bool _DisplaySetupDependencies_Action();
    bool _DisplayProgramsDependencies_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void listMultis();
    // A send of many objects from the store (BulkStore::Send): none once the
    // window has gone while its question was up.
    void sendFromStore(const std::function<void(NQ4Class&)>& send) const;
    void showDependencies(bool multis);
};
