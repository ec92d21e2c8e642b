#pragma once

#include <QByteArray>

#include <functional>

// The receive engine: takes every complete system-exclusive message. A new
// instance starts with no reception in progress.
class FIFOClass {
public:
    void Receive(const QByteArray& message);

    // The last message handed over, kept for the developer windows.
    QByteArray LastMessage;

    // Handles a complete outgoing dump message as though the keyboard had
    // sent it: status (the outgoing opcode) 1 applies its data, any other
    // value goes to NQ4ERRORMESS. Messages too short to be a dump reply are
    // ignored.
    void Receive_OFF(const QByteArray& message);
    // The status byte of a dump reply other than data: an acknowledgement
    // first serves a registered follow-up.
    void NQ4ERRORMESS(const QByteArray& reply);

    // Edit-buffer blocks as the keyboard would send them back.
    void Receive_Edit_Prog_Comm(int channel, const QByteArray& text);
    void Receive_Edit_Alg(int channel, int layer, const QByteArray& text);
    void Receive_Edit_Setup_FX(const QByteArray& text);
    void Receive_Edit_Master_FX(const QByteArray& text);
    // Both go to the chain at the current slot (ObjectModule::Cur_Chain).
    void Receive_Edit_FX_Chain(const QByteArray& text, int slot);
    void Receive_Edit_FX_ChainBox(const QByteArray& text, int box);

    // Expects one item of kind and asks the keyboard for it: 201 the stored
    // algorithm of that number, 8 the base block of the stored multi of that
    // number; any other kind is only recorded.
    void RequestOne(int kind, int number);
    int RequestKind = 0;
    int RequestCount = 0;

    // Installed by the views that repaint when a block has been applied.
    static inline std::function<void(int channel, int layer)> ShowLayer;
    static inline std::function<void(int channel, int layer)> ShowAlg;
    static inline std::function<void()> ShowSetupFX;
    static inline std::function<void()> ShowChain;
};
