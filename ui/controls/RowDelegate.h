// How the result list draws a row: every row one line of kRowHeight pixels.
#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QStaticText>
#include <unordered_map>

namespace skyvarna {

/// Draws a row as the style draws an item view's item, without its text layout: the
/// style's panel (the selection), the text on one line from the left margin, and the
/// style's focus frame. A row has no icon, check box or wrapped text, so laying out the
/// text to place them is left out; the list repaints up to 15 rows on every keystroke.
/// Each row's glyphs are shaped once and kept (QStaticText), as long as the list shows
/// the same rows in the same font: a keystroke that moves the list then only draws them.
class RowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit RowDelegate(int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /// The row height only: the rows stand at the list's full width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// Forgets the rows' glyphs: the list shows other rows.
    void forgetRows();

private:
    const QStaticText& glyphs(const QModelIndex& index, const QFont& font) const;

    const int rowHeight_;
    // By row; a paint repaints only the rows in view, so few are shaped between resets.
    mutable std::unordered_map<int, QStaticText> glyphs_;
    mutable QFont glyphsFont_;
};

} // namespace skyvarna
