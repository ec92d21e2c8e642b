#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

#include <memory>

class NQ4Class;
class PBarClass;
class QAction;
class QLabel;
class QTableWidget;

// The data-file loader window "Object Loader": the loaded-file object list
// "NQ4PrgC" under the path label PathL and the progress bar pbAR, with a
// menu bar of its own (MenuBarNQ4Load). It works hidden until "Custom"
// shows it; closing it ends it with the file's objects, and the next use
// starts with an empty store.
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

    // The loaded file's objects.
    NQ4Class& Store();

    QWidget* NQ4PrgC = nullptr;
    QLabel* PathL = nullptr;
    PBarClass* pbAR = nullptr;
    QTableWidget* DisList = nullptr;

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

private:
    QStringList listed(int type) const;
    int count(int type) const;
    void listMultis();
    void bringToFront();
    void showDependencies(bool multis);

    std::unique_ptr<NQ4Class> store_;
};
