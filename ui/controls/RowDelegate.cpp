// Drawing a result row.
#include "ui/controls/RowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace skyvarna {

RowDelegate::RowDelegate(int rowHeight, QObject* parent)
    : QAbstractItemDelegate(parent), rowHeight_(rowHeight)
{
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem item = option;
    item.features = QStyleOptionViewItem::HasDisplay;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !enabled                                ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    const QRect& rect = option.rect;
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // The item views' own margin, so that the text stands where the style puts it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metrics(option.font);
    const int top = rect.top() + (rect.height() - metrics.height()) / 2;
    painter->drawStaticText(rect.left() + margin, top, glyphs(index, option.font));
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                 selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

const QStaticText& RowDelegate::glyphs(const QModelIndex& index, const QFont& font) const
{
    if (font != glyphsFont_) {
        glyphs_.clear();
        glyphsFont_ = font;
    }
    // Scrolling through a whole table would keep every row's glyphs; a few screens do.
    constexpr std::size_t kKept = 512;
    if (glyphs_.size() >= kKept && !glyphs_.contains(index.row()))
        glyphs_.clear();
    const auto [row, made] = glyphs_.try_emplace(index.row());
    if (made) {
        QStaticText& text = row->second;
        text.setTextFormat(Qt::PlainText);
        text.setText(index.data().toString());
        text.prepare(QTransform(), font);
    }
    return row->second;
}

void RowDelegate::forgetRows()
{
    glyphs_.clear();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                            const QModelIndex& /*index*/) const
{
    return {0, rowHeight_};
}

} // namespace skyvarna
