#pragma once

#include "model/STCollection.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QListWidget;
class QPushButton;

// A list of named presets over an ordered collection of entries, with its
// buttons. It knows nothing of what an entry holds: the host answers its
// events with entries, the file name and texts, and hides it on HideMe.
class PresetsCon : public QWidget {
    Q_OBJECT
public:
    // The host's answers; one left empty answers an empty text.
    struct Events {
        std::function<void()> HideMe;
        std::function<QString()> AddItem;
        std::function<QString()> SetFileName;
        std::function<QString()> SetHeader;
        std::function<QString()> SetFirst;
        std::function<QString()> SetSecond;
    };

    explicit PresetsCon(QWidget* parent = nullptr, Events events = {});

    // The entries in list order; none until the host gives the panel one.
    std::unique_ptr<STCollection> DATACOL;
    // The leading entries (the built-in ones) that deleting never removes.
    int NumbOfDef = 0;

    // Rebuilds the list from the entries.
    void SetMe();
    // Appends the host's new entry, when it gives one.
    void Action_ADD();
    // Removes the selected entry unless it is a built-in one, and selects
    // the entry that took its place.
    void Action_DEL();
    // "S" writes every entry into the preset file in the preferences folder,
    // "L" reads the file's whole records back in place of the entries; any
    // other mode does nothing.
    void Load_Save(const QString& mode);
    // Rebuild the list and keep the selected row; they move no entry.
    void Action_UP();
    void Action_DN();
    // A press of one of the buttons, by its index.
    void PushB_Action(int index);

    QListWidget* LB = nullptr;
    // Close, Add, Delete, Up, Down.
    std::array<QPushButton*, 5> PushB{};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString ask(const std::function<QString()>& event) const { return event ? event() : QString(); }
    void addRow(const QString& entry);
    void refreshKeepingRow();
    Events events_;
};

// The master EQ and compressor window's preset list: its file and header,
// the built-in entries "Default`" and "Revert`" protected from deleting.
PresetsCon* MakeMasterEQPresets(QWidget* parent, std::function<void()> hideMe);
