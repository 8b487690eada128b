// A picture drawn at its own size from the top-left corner, clipped to its area, that
// reports a click and a double-click of the left button.
#pragma once

#include <QLabel>

namespace skyvarna {

class ClickablePicture : public QLabel
{
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget* parent = nullptr);

signals:
    /// The left button was pressed and released over the picture.
    void clicked();
    /// The left button was pressed twice in quick succession over the picture.
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace skyvarna
