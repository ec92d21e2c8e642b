#pragma once

#include <QPixmap>
#include <QWidget>

class Button_Class;

// The card of a panel laid over a host: a canvas whose backdrop is the
// group-panel skin and nothing else. Presses on its empty area go on to the
// panel that holds it.
class SkinCard : public QWidget {
public:
    explicit SkinCard(QWidget* parent);

    // Paints a fresh skin of the card's present size as its backdrop.
    void PunchSkin();

    // A push button on a card: the look of function code 5, caption size 11
    // once it opens.
    static Button_Class* MakeButton(QWidget* card, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap skin_;
};
