// A push button that is never a default button and is clicked by Enter as by Space
// while it has the focus.
#pragma once

#include <QPushButton>

namespace skyvarna {

class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace skyvarna
