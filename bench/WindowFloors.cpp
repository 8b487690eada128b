// The floor windows, laid out as the lookup window's client area.
#include "bench/WindowFloors.h"

#include "core/UpperText.h"
#include "core/Windows1251.h"
#include "ui/looks/Fonts.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <string_view>

namespace skyvarna::bench {

namespace {

constexpr int kRowHeight = 13;
// The lookup window's list: its place, and the rows inside its two-pixel frame.
constexpr QRect kList(5, 58, 524, 199);
constexpr int kFrame = 2;

void placeSearchAndDetail(QLineEdit& search, QLineEdit& detail)
{
    search.setGeometry(5, 5, 524, 21);
    search.setMaxLength(std::numeric_limits<int>::max());
    detail.setGeometry(8, 32, 521, 24);
    detail.setFrame(false);
    detail.setFont(detailFont());
}

} // namespace

TextRows::TextRows(const Table& source) : table(source)
{
    texts.reserve(table.count());
    for (int i = 0; i < table.count(); ++i)
        texts.push_back(QString::fromStdU16String(fromWindows1251(table.row(i))));
}

GlyphRows::GlyphRows(int rowHeight, QWidget* parent) : QWidget(parent), rowHeight_(rowHeight)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GlyphRows::setRows(const TextRows& rows)
{
    rows_ = &rows;
    cache_.assign(rows.texts.size(), QStaticText());
    top_ = current_ = 0;
    update();
}

void GlyphRows::showRows(int top, int current)
{
    if (top == top_ && current == current_)
        return;
    top_ = top;
    current_ = current;
    update();
}

const QStaticText& GlyphRows::glyphs(int row)
{
    QStaticText& text = cache_[row];
    if (text.text().isEmpty() && !rows_->texts[row].isEmpty()) {
        text.setText(rows_->texts[row]);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
    }
    return text;
}

void GlyphRows::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setFont(font());
    const int count = rows_ ? static_cast<int>(rows_->texts.size()) : 0;
    for (int y = 0, row = top_; y < height() && row < count; y += rowHeight_, ++row) {
        const bool current = row == current_;
        if (current)
            painter.fillRect(0, y, width(), rowHeight_, palette().highlight());
        painter.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::Text));
        painter.drawStaticText(3, y, glyphs(row));
    }
}

KeystrokeFloor::KeystrokeFloor()
    : search_(this), list_(kRowHeight, this), bar_(Qt::Vertical, this), detail_(this)
{
    setFixedSize(534, 379);
    placeSearchAndDetail(search_, detail_);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar_);
    const QRect inside = kList.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    list_.setGeometry(inside.adjusted(0, 0, -barWidth, 0));
    bar_.setGeometry(inside.right() - barWidth + 1, inside.top(), barWidth, inside.height());
    bar_.setPageStep(inside.height() / kRowHeight);
    connect(&search_, &QLineEdit::textChanged, this, [this](const QString& text) { search(text); });
}

void KeystrokeFloor::setRows(const TextRows& rows)
{
    rows_ = &rows;
    list_.setRows(rows);
    bar_.setRange(0, std::max(0, rows.table.count() - bar_.pageStep()));
    bar_.setValue(0);
    current_ = 0;
}

void KeystrokeFloor::search(const QString& text)
{
    const std::string folded = UpperText(toWindows1251(text.toStdU16String()));
    const auto begins = [&folded](std::string_view row) {
        return row.size() >= folded.size() &&
               std::equal(folded.begin(), folded.end(), row.begin(),
                          [](char f, char r) { return f == upperByte(r); });
    };
    int found = -1;
    for (int i = 0; !folded.empty() && i < rows_->table.count() && found < 0; ++i) {
        if (begins(rows_->table.row(i)))
            found = i;
    }
    current_ = std::max(found, 0);
    bar_.setValue(current_);
    list_.showRows(bar_.value(), current_);
    detail_.setText(found < 0 ? QString() : rows_->texts[found]);
    detail_.setCursorPosition(0);
}

void TextRowsModel::setRows(const TextRows& rows)
{
    beginResetModel();
    rows_ = &rows;
    endResetModel();
}

int TextRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->texts.size());
}

QVariant TextRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !rows_ || index.row() < 0 ||
        index.row() >= static_cast<int>(rows_->texts.size()))
        return {};
    return rows_->texts[index.row()];
}

ModeSwitchFloor::ModeSwitchFloor(const TextRows* (&modes)[3])
    : modes_{modes[0], modes[1], modes[2]}, search_(this), detail_(this), list_(this)
{
    setFixedSize(534, 379);
    placeSearchAndDetail(search_, detail_);
    list_.setGeometry(kList);
    list_.setUniformItemSizes(true);
    list_.setModel(&model_);
    const char* const texts[] = {"Search by Abbreviation", "Search by Name", "Air Companies",
                                 "Goto URL"};
    const QRect places[] = {
        {8, 263, 132, 25}, {144, 263, 113, 25}, {263, 263, 98, 25}, {367, 263, 81, 25}};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(texts[i]), this);
        buttons_[i]->setGeometry(places[i]);
        buttons_[i]->setFont(controlFont());
        if (i < 3)
            connect(buttons_[i], &QPushButton::clicked, this, [this, i] { show(i); });
    }
    show(0);
}

void ModeSwitchFloor::show(int mode)
{
    model_.setRows(*modes_[mode]);
    list_.setCurrentIndex(model_.index(0));
    list_.scrollToTop();
    search_.clear();
    detail_.setText(modes_[mode]->texts.front());
    detail_.setCursorPosition(0);
    for (int i = 0; i < 3; ++i)
        buttons_[i]->setEnabled(i != mode);
    buttons_[3]->setEnabled(mode == 2);
}

} // namespace skyvarna::bench
