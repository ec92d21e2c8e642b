#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class Button_Class;
class QAction;
class QLabel;
class SpokenFocus;

namespace SetProgCont {
class Panel;
}

// The multi arrangement window "Multi Loader": one arrangement list panel
// ("SetPrgC"), the function buttons "Import", "Load", "Save" and "Send", the
// "Options" button and a menu bar of its own (MenuBarSetLoad). It holds no
// data: every command is one of SetProgCont's. Closing ends the window; the
// next use makes a new one with an empty panel.
class SetupLoader : public ViewWindow<QWidget>, public SharedWindow<SetupLoader> {
    Q_OBJECT
public:
    static constexpr int Width = 903;
    static constexpr int Height = 379;
    static constexpr int PanelLeft = 7;
    static constexpr int PanelTop = 28;
    static constexpr int PanelBottomMargin = 20;

    SetupLoader();
    ~SetupLoader() override;

    // Shows the window for a multi (below 1: multi 1) and reloads its list.
    static void ShowMeX(int multi);
    // Saves the arrangement of a multi as a file; says "Multi Arrangement
    // saved!" and closes the window when the file was written, else leaves it
    // shown for another try. A multi that neither the keyboard nor the editor
    // holds closes it, saying so in NotSavedText, answered being whether the
    // keyboard's answer came.
    static void SaveSetup(int multi);
    static QString NotSavedText(int multi, bool answered);
    // Loads an arrangement file and, as the user chooses, sends it or shows
    // it for editing.
    static void LoadSetup(int multi);

    // The text the loading-mode chooser shows for a loaded multi's name and
    // the number of its record.
    static QString ChoiceText(const QString& name, int id);

    SetProgCont::Panel* SetPrgC = nullptr;
    std::array<Button_Class*, 4> ButtF{};
    QLabel* SetLab = nullptr;
    Button_Class* ButtonO = nullptr;

    // The items of the window's menu bar, by their names.
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* UntitledSeparator() const;
    QAction* FileSaveSetup() const;
    QAction* FileLoadSetup() const;
    QAction* UntitledSeparator0() const;
    QAction* EditImportCurrentSetup() const;
    QAction* MIDIMenu() const;
    QAction* MIDIReloadAllSetupObjects() const;

    bool _EditImportCurrentSetup_Action();
    bool _FileLoadSetup_Action();
    bool _FileSaveSetup_Action();
    bool _FileQuit_Action();
    bool _MIDIReloadAllSetupObjects_Action();
    bool _EditClearAllnewdestina_Action();
    bool _EditSelectAll_Action();
    bool _EditUnselectAll_Action();
    bool _OptionsAssignUnusedLocations_Action();
    bool _OptionsSelectDestinationID_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showArrangement();
    void ButtonO_Click();

    // Each control Tab reaches says itself.
    std::unique_ptr<SpokenFocus> spokenFocus_;
};
