// The floors of the window benchmarks: windows that make the same visible changes as the
// lookup window with the least work that stock Qt offers, and nothing else.
#pragma once

#include "core/Table.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QWidget>
#include <vector>

namespace skyvarna::bench {

/// A table's rows as text, converted once.
struct TextRows
{
    explicit TextRows(const Table& source);

    Table table;
    std::vector<QString> texts;
};

/// Paints rows from glyph runs laid out once per row (QStaticText): a white field, the
/// current row highlighted, as many rows as fit.
class GlyphRows : public QWidget
{
public:
    GlyphRows(int rowHeight, QWidget* parent);

    void setRows(const TextRows& rows);
    /// Repaints only when the top or the current row changes.
    void showRows(int top, int current);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QStaticText& glyphs(int row);

    const int rowHeight_;
    const TextRows* rows_ = nullptr;
    std::vector<QStaticText> cache_;
    int top_ = 0;
    int current_ = 0;
};

/// The keystroke's floor: the search box, the glyph rows, a stock scroll bar and a stock
/// detail line at the lookup window's places, in its fonts. Each change of the search
/// text finds the first row that begins with it (a plain loop) and shows it as the
/// lookup window does: at the top of the list, current, and in the detail line; an
/// empty or unmatched text shows the first row and an empty detail line.
class KeystrokeFloor : public QWidget
{
public:
    KeystrokeFloor();

    void setRows(const TextRows& rows);
    QLineEdit& searchBox() { return search_; }
    const QLineEdit& detailLine() const { return detail_; }
    int currentRow() const { return current_; }
    int topRow() const { return bar_.value(); }

private:
    void search(const QString& text);

    QLineEdit search_;
    GlyphRows list_;
    QScrollBar bar_;
    QLineEdit detail_;
    const TextRows* rows_ = nullptr;
    int current_ = 0;
};

/// A table's rows as a stock list model whose whole content is replaced by a reset.
class TextRowsModel : public QAbstractListModel
{
public:
    void setRows(const TextRows& rows);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const TextRows* rows_ = nullptr;
};

/// The mode switch's floor: stock widgets at the lookup window's places. A click on a
/// mode's button resets the list's model to that mode's rows with the first row
/// current, clears the search box, shows the first row in the detail line and flips the
/// buttons' enabled states as the lookup window does.
class ModeSwitchFloor : public QWidget
{
public:
    /// The code, name and airline rows, in that order.
    explicit ModeSwitchFloor(const TextRows* (&modes)[3]);

    /// The button of mode `mode` (0 code, 1 name, 2 airline).
    QPushButton& modeButton(int mode) { return *buttons_[mode]; }
    QString detailText() const { return detail_.text(); }
    int currentRow() const { return list_.currentIndex().row(); }

private:
    void show(int mode);

    const TextRows* modes_[3];
    QLineEdit search_;
    QLineEdit detail_;
    TextRowsModel model_;
    QListView list_;
    QPushButton* buttons_[4];
};

} // namespace skyvarna::bench
