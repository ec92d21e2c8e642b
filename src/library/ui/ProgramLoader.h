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

namespace ProgCont {
class Panel;
}

// The program arrangement window "Program Loader": one arrangement list
// panel ("ArrPrgC"), the function buttons "Import", "Load", "Save", "Send"
// and "Audition", the "Options" button and a menu bar of its own
// (MenuBarPrgLoad). It holds no data: every command is one of ProgCont's.
// Closing ends the window; the next use makes a new one with an empty panel.
class ProgramLoader : public ViewWindow<QWidget>, public SharedWindow<ProgramLoader> {
    Q_OBJECT
public:
    static constexpr int Width = 903;
    static constexpr int Height = 379;
    static constexpr int PanelLeft = 7;
    static constexpr int PanelTop = 28;
    static constexpr int PanelBottomMargin = 20;

    ProgramLoader();
    ~ProgramLoader() override;

    // Shows the window for a program of a channel (below 0: program 1; 0:
    // the program edited on the channel) and reloads its list.
    static void ShowMeX(int channel, int program);
    // Saves the arrangement of a program of a channel as a file; says
    // "Program Arrangement saved!" and closes the window when the file was
    // written, else leaves it shown for another try.
    static void SaveProgram(int program, int channel);
    // Loads an arrangement file into the channel's slot and, as the user
    // chooses, shows it for editing or sends it to the number its file
    // names; the window closes for every other answer.
    static void LoadProgram(int program, int channel);

    // The text the loading-mode chooser shows for a loaded program's name
    // and the number of its record.
    static QString ChoiceText(const QString& name, int id);

    ProgCont::Panel* ArrPrgC = nullptr;
    std::array<Button_Class*, 5> ButtF{};
    QLabel* SetLab = nullptr;
    Button_Class* ButtonO = nullptr;

    // The items of the window's menu bar, by their names.
    QAction* FileMenu() const;
    QAction* EditImportCurrentSetup() const;
    QAction* UntitledSeparator0() const;
    QAction* FileLoadSetup() const;
    QAction* FileSaveSetup() const;
    QAction* UntitledSeparator() const;
    QAction* FileQuit() const;
    QAction* MIDIMenu() const;
    QAction* MIDIReloadAllSetupObjects() const;

    bool _EditImportCurrentSetup_Action();
    bool _FileLoadSetup_Action();
    bool _FileSaveSetup_Action();
    bool _FileQuit_Action();
    bool _MIDIReloadAllSetupObjects_Action();

    // The screen point the options pop-up opens at: under the bottom-left
    // corner of "Options".
    QPoint OptionsPoint() const;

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
