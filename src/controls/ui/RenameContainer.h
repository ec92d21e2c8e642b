#pragma once

#include <QString>
#include <QWidget>

class Button_Class;
class QLabel;
class QLineEdit;

// A panel that edits one name or description in place. The host embeds it
// hidden and shows it over the whole host area with ShowMe: the area is
// darkened and a card titled "Rename" holds the text, all of it selected, with
// "OK" and "Cancel". OK (or Return or Enter) raises RenameObj with the kind
// tag and number of the ShowMe, but only when the text was changed; the host
// tests the kind tag and applies the rename. The panel renames nothing.
class RenameContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int CardTop = 131;
    static constexpr int CardHeight = 91;
    // A card whose host is not the effect modulation editor never starts left
    // of this, so it clears the host's left-hand panels.
    static constexpr int LeastCardLeft = 320;

    explicit RenameContainer(QWidget* parent = nullptr);

    // The kind tag and number of the last ShowMe, handed back in RenameObj.
    QString TypeX;
    int PatchNum = 0;
    // The text shown, without leading and trailing white space: what a
    // confirmed text is compared with.
    QString nText;

    QWidget* BarCan4 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* EditF = nullptr;
    Button_Class* ExitCancel = nullptr;
    Button_Class* ExitOK = nullptr;

    // Places the panel at left, top with that size, puts text into the field
    // and shows the card cardWidth wide. Called while shown, it lays the panel
    // out again and drops what was typed.
    void ShowMe(const QString& kind, const QString& text, int left, int top, int width, int height, int number,
                int cardWidth);
    // Parks the panel hidden without renaming.
    void HideMe();
    // Raises RenameObj when the field's text differs from nText, then hides.
    void ExecuteMe();

signals:
    // newText is the field's text as it stands, not trimmed.
    void RenameObj(const QString& kind, int number, const QString& newText);
    void OnHide();
    void OnShow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int cardWidth_ = 290;
};
