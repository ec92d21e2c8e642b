#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class ListPair;
class QLabel;
class QListWidget;

// The arpeggiator buffer window: a list pair "From Edit Buffer" that marks
// where its last two buffers differ, and beside it a list "From ROM" that
// shows one more buffer on its own and bounds the marks by its length.
class DebARP : public ViewWindow<QWidget>, public SharedWindow<DebARP> {
public:
    DebARP();
    static void ShowShared();

    void ShowMB(const QByteArray& buffer, const QString& text);
    void ShowBT(const std::vector<int>& values);
    void ShowMB_2(const QByteArray& buffer);

    ListPair* pair = nullptr;
    // The pair's two lists, then the third.
    std::array<QListWidget*, 3> ListB{};
    QLabel* stat = nullptr;
    QLabel* stat1 = nullptr;
    QLabel* stat11 = nullptr;
};
