#pragma once

#include "model/NQ4Class.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QvsGridControl;

// The object library panel: browses one object kind, the keyboard's bank on
// the left beside a loaded library file on the right. A window embeds it and
// sets it up for its kind on first use.
class LibControl : public QWidget {
    Q_OBJECT
public:
    explicit LibControl(QWidget* parent = nullptr);
    ~LibControl() override;

    // The panel's background colour.
    QColor MeColor = QColor(50, 52, 56);

    // On the first call only: creates the panel's own object store, records
    // the kind, its file type and its name, and captions the bank side
    // "Tarvo " + name + " Bank". Kinds served so far: 112 (songs).
    void InitializeLib(int kind);
    // Fits the bank and file grids to the panel's height in whole rows.
    void ResizeMe();

    int Kind() const { return kind_; }
    int FileType() const { return fileType_; }
    QString KindName() const { return kindName_; }
    bool Initialized() const { return initialized_; }

    QLabel* BankCaption;
    QLabel* FileCaption;
    QvsGridControl* BankGrid;
    QvsGridControl* FileGrid;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString bankCaption(int value, int column) const;
    QString fileCaption(int value, int column) const;

    bool initialized_ = false;
    int kind_ = 0;
    int fileType_ = 0;
    QString kindName_;
    // The objects of the loaded library file.
    std::unique_ptr<NQ4Class> store_;
};
