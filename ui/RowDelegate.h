// How the result list draws a row: every row one line of kRowHeight pixels.
#pragma once

#include <QAbstractItemDelegate>

namespace skyvarna {

/// Draws a row as the style draws an item view's item, without its text layout: the
/// style's panel (the selection), the text on one line from the left margin, and the
/// style's focus frame. A row has no icon, check box or wrapped text, so laying out the
/// text to place them is left out; the list repaints up to 15 rows on every keystroke.
class RowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit RowDelegate(int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /// The row height only: the rows stand at the list's full width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const int rowHeight_;
};

} // namespace skyvarna
