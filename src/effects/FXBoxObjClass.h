#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

// One or two effect boxes taken out of the edited chain: the FX-box clipboard
// and the exchange of two boxes. Each send keeps the address bytes of the
// message it sent (type, number high and low, source, part, index) so that
// the keyboard's acknowledgement of exactly that message can be recognised
// and the next message sent.
class FXBoxObjClass {
public:
    // Slot 0: box A (the clipboard box); slot 1: box B of an exchange.
    std::array<int, 2> FromBX{};
    std::array<int, 2> FID{};
    std::array<QString, 2> NameX;
    // The unpacked box blocks.
    std::array<QByteArray, 2> DATAX;

    // The boxes of an exchange, or the target box of a paste in ToBX_A.
    int ToBX_A = 0;
    int ToBX_B = 0;
    // Acknowledgement patterns; empty until the step has sent.
    QByteArray Err_Mess_A;
    QByteArray Err_Mess_B;
    QByteArray Err_Mess_Base;

    // When both boxes hold data: prepares the exchanged chain block (each
    // position takes the other box's effect id, and the modulation rows that
    // point at one box point at the other) and sends box B's data as box A.
    void Exchange(int a, int b);
    // Box A's data as box B.
    void Exchange_Send_Box_B();
    // The exchanged chain block as the chain's base.
    void Exchange_Send_Base();

    // Records the target box and opens the progress window for step 117; the
    // paste proceeds when the edited chain has arrived.
    void SendCopy(int box);
    // The clipboard box as box ToBX_A of the edited chain.
    void Paste_Send_Box();
    // The chain base with the pasted box's effect id and with the modulation
    // rows that pointed at the box cleared.
    void Paste_Send_Base();

    // Outside the paste steps: the clipboard box as box `box` of the edited
    // chain, then the chain base with the box's effect id and with the
    // modulation rows that pointed at the box cleared.
    void SendBox(int box);

private:
    // Sends the edited chain's base with box's effect id set to FID[0] and
    // the modulation rows pointing at the box reset. False without a chain.
    bool sendBaseWithBox(int box);

    // The chain block to send as base, worked out by Exchange.
    QByteArray exchangedBase;
};

// The effects chain editor's menu module: the box clipboard and exchange.
namespace FX_menu_Module {

inline std::shared_ptr<FXBoxObjClass> Copy_FXBox;
inline std::shared_ptr<FXBoxObjClass> Exchange_FXBox;
// The box the box pop-up menu was opened for.
inline int MyIndex = 0;

// Opens the FX transfer progress window (RecFX::ShowMe).
void ReceiveFX(int step, int boxA, int boxB);

} // namespace FX_menu_Module
