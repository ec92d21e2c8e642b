#pragma once

#include <QByteArray>
#include <QWidget>

#include <array>

class Button_Class;
class ChanButClass;
class MixCatClass;
class MixComp;
class PBarClass;
class QPainter;
class QvsBut;

// The mixer panel: the sixteen MIDI channels side by side, each column a
// channel tab, a program button, a channel strip and a category caption,
// under a tool bar of six buttons, "EFFECT", "CONTROLS" and a progress bar
// that stays hidden. It keeps nothing of its own: every value a strip shows
// is a program-common value of the program edited on that channel, and a
// strip edit goes to that value's table entry, whose change path stores it,
// sends it and shows it back on the strip. Made alone it is a whole panel;
// the mixer window embeds one as its control `Mix`.
class MixerNQ4Class : public QWidget {
    Q_OBJECT
public:
    explicit MixerNQ4Class(QWidget* parent = nullptr);

    // Members by channel 0 to 15; the tool bar's by index 2 to 7 (0 and 1
    // find none).
    std::array<MixComp*, 16> ChnV{};
    std::array<ChanButClass*, 16> ChanBut{};
    std::array<QWidget*, 16> ButCH{};
    std::array<MixCatClass*, 16> MixCat{};
    QvsBut* ToolB(int index) const;
    Button_Class* ButFX = nullptr;
    Button_Class* ButCN = nullptr;
    PBarClass* pbAR = nullptr;

    // Shows a program-common value on the strip slot bound to the id (176
    // and 177 go to the strip's send types, undrawn); with send it also
    // hands the value to the id's program-common entry, for any id.
    void xMIX_Parameter(int channel, int id, int value, bool send);

    void ChnV_QvsMixCompAct(MixComp& strip);
    void ChanBut_showPRBanks(int channel);
    void ChanBut_showEdit(int channel);
    void ToolB_QvsButAct(int code, int x, int y);
    bool ButCH_MouseDown(int channel);
    void ButCH_MouseUp(int channel);
    // The tab's up look, or its pressed look while the press lasts.
    void ButCH_Paint(int channel, QPainter& g, bool pressed) const;
    void ButFX_Click();
    void ButCN_Click();

    // The channel record and mixer text.
    // The 100-byte record of what a channel holds now: its program, organ
    // flag, send types and strip values, the send levels as the program
    // keeps them (up to 120, beyond what the strip shows).
    QByteArray ChannelGet(int channel) const;
    // The mixer text of all sixteen channels under a mixer number.
    QByteArray PackMixer(int number) const;
    // Applies a record to a channel: selects its program (one outside 1 to
    // 2048 is not selected; in a multi, only on a zone the multi has), sets
    // the organ flag, then the two send types and the thirteen slots, stored
    // and sent only with send and a program of 1 or more.
    void ChannelSet(int channel, const QByteArray& record, bool send);
    // Applies the whole records behind the text's opening tag of the number,
    // with send; says so when there is no tag or a record is cut short. Once
    // a record was applied, one mixer receive reads the sixteen channels back:
    // true then.
    bool LoadMix(const QByteArray& text, int number);

    // The tool bar's commands, reached through ToolB_QvsButAct and "EFFECT".
    // The load stays empty until it is joined to the mixer window's own load.
    void CommandMenuLoad(int x, int y);
    void CommandMenuSave();
    void CommandMenuCopy(int x, int y);
    void CommandMenuPaste(int x, int y);
    void CommandMenuDump(int x, int y);
    void CommandMenuInit(int x, int y);
    void CommandMenuEffect();
    void CommandMenuEQC();
    void CommandMenuControls(int x, int y);
    void showFileMenu();

    // ---- Refresh: what the keyboard sent or the editor selected elsewhere.
    // The channel's strip, program button and category caption show its
    // edited program whole; every slot is drawn again.
    void UpChannel(int channel);
    // The channel's button names stored program `program`; its caption the
    // category the channel's edit buffer holds until the common block comes.
    void SetPrgChannel(int channel, int program);
    // Every button and caption names the stored program its channel plays
    // now; the strips are left as they are.
    void UpdateVolp();
    // Nothing: the chains show with their strips.
    void UpdateFX();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    // Makes a channel current as the main window's channel selector does.
    static void MakeCurrent(int channel);

    std::array<QvsBut*, 6> tools_{};
};
