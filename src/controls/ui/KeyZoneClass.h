#pragma once

#include <QWidget>

#include <vector>

// A key-zone editor drawn over a piano keyboard: one row per entry, each row a
// bar from its low key to its high key. Dragging or wheeling an end of a row
// moves that end and raises ValueChangedL or ValueChangedR with the row; the
// arrays already hold the new ends when the signal arrives.
class KeyZoneClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 17;
    static constexpr int KeyCount = 128;

    explicit KeyZoneClass(QWidget* parent = nullptr, int channelCount = 1);

    int ChannelCount() const { return int(ValueL.size()); }
    // Sets the number of rows; new rows span the whole keyboard.
    void SetChannelCount(int count);

    // Low and high key of each row.
    std::vector<int> ValueL;
    std::vector<int> ValueR;

    // Sets row's ends (high first, as the editors call it) and repaints the
    // row and the piano; raises no signal. A row that does not exist is
    // ignored.
    void SetValueLR(int row, int high, int low);

    // Where a key lies across the widget, for drawing and hit testing.
    double KeyLeft(int key) const;
    double KeyRight(int key) const;
    // The key whose centre is nearest to x.
    int KeyAtX(int x) const;
    // The row under y, or -1 over the piano.
    int RowAtY(int y) const;

signals:
    void ValueChangedL(int row);
    void ValueChangedR(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class End { None, Low, High };
    End nearerEnd(int row, int key) const;
    // Moves one end of row to key (kept within the keyboard and not past the
    // other end); raises the row's signal when the end moved.
    void moveEnd(int row, End end, int key);
    double whiteWidth() const;
    int pianoTop() const { return ChannelCount() * RowHeight; }

    int dragRow_ = -1;
    End dragEnd_ = End::None;
};
