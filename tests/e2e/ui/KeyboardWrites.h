// What the editor sends that writes into the keyboard or asks it what it
// holds, as the keyboard reads it, and the roads' own windows run up to a
// refusal: for the roads that must send neither.
#pragma once

#include "emulator/EmulatorTesting.h"
#include "emulator/ObjectServer.h"

#include "app/ui/WriteDialogParts.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "tools/TrafficLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace e2e {

// Any object-transfer message (an object's prepare, slices and save, or the
// open and reads of the check before a write), a store under a name, a
// delete, and a block sent into a stored object or into the edit multi.
inline bool writesOrAsks(const QByteArray& message)
{
    if (rt9emu::ObjectServer::isObjectMessage(message))
        return true;
    constexpr int TypeAt = 5, SourceAt = 8, OpcodeAt = 11;
    constexpr int MultiDump = 11, StoredSource = 32;
    constexpr int Block = 1, BlockMore = 3, StoreUnderName = 17, Delete = 18;
    // A block may be sent with no data, not even its closing byte.
    if (message.size() <= OpcodeAt)
        return false;
    const int opcode = uchar(message[OpcodeAt]);
    const bool block = opcode == Block || opcode == BlockMore;
    return opcode == StoreUnderName || opcode == Delete
        || (block && (uchar(message[SourceAt]) == StoredSource || uchar(message[TypeAt]) == MultiDump));
}

// Every message the editor sends that writes or asks (writesOrAsks),
// whether or not it reaches a port, for as long as this lives.
class WritesAndAsks {
public:
    WritesAndAsks()
    {
        TrafficLog::Hooks hooks;
        hooks.TrnSysex = [this](const QByteArray& m) {
            if (writesOrAsks(m))
                sent << m;
        };
        TrafficLog::Monitor.install(this, hooks);
    }
    ~WritesAndAsks() { TrafficLog::Monitor.remove(this); }
    WritesAndAsks(const WritesAndAsks&) = delete;
    WritesAndAsks& operator=(const WritesAndAsks&) = delete;

    QList<QByteArray> sent;
};

// A road's own window run as a user runs it up to its refusal: a write
// dialog given `number`, the name "Road Gone" and Write, the transmit or
// receive dialog the range first to last and Start, until `told`. `stayed` tells
// whether the window then stands for another try as it was left (a write
// dialog with its number, its name and Write on); the window is closed
// after.
inline std::function<void(QObject*)> RefusedInItsWindow(int number, int first, int last, bool& stayed,
                                                        std::function<bool()> told)
{
    return [number, first, last, &stayed, told = std::move(told)](QObject* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog)
            return;
        const QPointer<QDialog> up(dialog);
        dialog->show();
        if (auto* write = dynamic_cast<WriteDialogParts::Destination*>(window)) {
            write->EFT->clear();
            QTest::keyClicks(write->EFT, QString::number(number));
            write->NameText->setText(QStringLiteral("Road Gone"));
            QTest::mouseClick(write->WriteB, Qt::LeftButton);
        } else if (auto* transmit = qobject_cast<M_TRN*>(window)) {
            transmit->E_From->setText(QString::number(first));
            transmit->E_To->setText(QString::number(last));
            QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
        } else if (auto* receive = qobject_cast<M_REC*>(window)) {
            receive->E_From->setText(QString::number(first));
            receive->E_To->setText(QString::number(last));
            QTest::mouseClick(receive->StartCom, Qt::LeftButton);
        }
        EXPECT_TRUE(emulator_testing::waitFor(told)) << "never told";
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        stayed = up && up->isVisible();
        if (auto* write = dynamic_cast<WriteDialogParts::Destination*>(window); write && stayed)
            stayed = write->WriteB->isEnabled() && write->EFT->text() == QString::number(number)
                && write->NameText->text() == QStringLiteral("Road Gone");
        if (up)
            up->close();
    };
}

} // namespace e2e
