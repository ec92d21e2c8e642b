#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

class ListPair;
class QLabel;

// The master buffers window: three list pairs side by side, A for the
// volume and pan segment, B for the MIDI segment (and integer arrays), C for
// the edit segment, each marking where its own last two buffers differ in
// the one status line they share.
class DebMst : public ViewWindow<QWidget>, public SharedWindow<DebMst> {
public:
    DebMst();
    static void ShowShared();

    void ShowVOLP(const QByteArray& buffer);
    void ShowMIDI(const QByteArray& buffer);
    void ShowEDIT(const QByteArray& buffer);
    void ShowBTB(const std::vector<int>& values);

    ListPair* pairA = nullptr;
    ListPair* pairB = nullptr;
    ListPair* pairC = nullptr;
    QLabel* stat = nullptr;

private:
    void listSegment(ListPair& pair, const char* label, const QByteArray& buffer);
};
